// sounds.json and music.json: the synthesiser's settings for every effect and tune, checked on load.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/synth.h"
#include "game/feedback/sounds.h"
#include "game/flow/game_states.h"

// One tune of music.json and the game states it plays in.
struct MusicEntry {
    Musics type = Musics::Intro;
    engine::TuneSpec tune;
    std::vector<GameStates> gameState;
};

class SoundFile {
public:
    SoundFile() = delete;

    static constexpr const char* kSoundsFile = "sounds.json";
    static constexpr const char* kMusicFile = "music.json";

    // One spec per Sounds name, in the enumeration's order; nothing, with error naming the file and
    // the field, for a file that is unreadable, malformed, misses a name or holds a bad value.
    static std::optional<std::vector<engine::SoundSpec>> LoadSounds(const std::filesystem::path& file,
                                                                    std::string& error);
    static std::optional<std::vector<engine::SoundSpec>> ParseSounds(const std::string& text, const std::string& name,
                                                                     std::string& error);
    // The tunes in the file's order (the order they are tried in); every Musics name once.
    static std::optional<std::vector<MusicEntry>> LoadMusic(const std::filesystem::path& file, std::string& error);
    static std::optional<std::vector<MusicEntry>> ParseMusic(const std::string& text, const std::string& name,
                                                             std::string& error);
};
