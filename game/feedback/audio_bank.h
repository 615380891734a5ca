// Every effect and tune rendered into clips at start-up, and the mixer groups they play on.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "game/feedback/sound_file.h"

struct AudioBank {
    static constexpr const char* kMusicGroup = "Music";
    static constexpr const char* kEffectsGroup = "Effects";
    static constexpr const char* kMusicVolume = "MusicVolume";
    static constexpr const char* kEffectsVolume = "EffectsVolume";

    struct Tune {
        Musics type = Musics::Intro;
        std::shared_ptr<const engine::AudioClip> clip;
        std::vector<GameStates> gameState;
    };

    // By Sounds value.
    std::vector<std::shared_ptr<const engine::AudioClip>> sounds;
    // In music.json's order.
    std::vector<Tune> tunes;

    static AudioBank Render(const std::vector<engine::SoundSpec>& sounds, const std::vector<MusicEntry>& music);
    // Reads sounds.json and music.json from the data folder and renders them; nothing, with error
    // naming the file and field, when one is refused.
    static std::optional<AudioBank> Load(const std::filesystem::path& dataFolder, std::string& error);
    // The game's groups on a new mixer.
    static void AddGroups(engine::AudioMixer& mixer);
};
