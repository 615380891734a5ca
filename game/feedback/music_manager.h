// Background music by game state: keeps a tune across states that share it, switches otherwise.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/ref.h"
#include "game/feedback/sounds.h"
#include "game/flow/game_states.h"
#include "game/flow/scene_singleton.h"

class MusicObject;

struct MusicData {
    Musics Type = Musics::Intro;
    std::shared_ptr<const engine::AudioClip> Clip;
    std::string Mixer;
    std::vector<GameStates> gameState;
    engine::Ref<::MusicObject> MusicObject;
};

class MusicManager : public SceneSingleton<MusicManager> {
public:
    static constexpr const char* MusicKey = "ISMUSICON";

    std::vector<MusicData> allMusics;
    // Index into allMusics of the entry playing now.
    std::optional<size_t> activeMusic;
    GameStates currentState = GameStates::LoadingLevel;

    // The stored "ISMUSICON" (default on).
    static bool IsMusicOn();
    // Null when music is off, there is no manager or no entry of that type. The tune playing
    // before fades out.
    static ::MusicObject* PlayMusic(Musics type, bool isLoop);
    static void StopMusic();
    // Stores the switch and plays the current state's music at once.
    static void ActivateMusic();
    static void DeactivateMusic();

    void Update() override;

private:
    void CheckStateMusic();
    // The active entry still sounds: its object was not taken back by the pool on a reload.
    bool ActiveStillPlays() const;
};
