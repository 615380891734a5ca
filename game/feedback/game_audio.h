// Puts the sound side into the permanent scene: the managers with their tables and the pooled players.
#pragma once

#include "game/feedback/audio_bank.h"

class GameAudio {
public:
    GameAudio() = delete;

    static constexpr const char* kMusicObject = "MusicObject";
    static constexpr const char* kSoundObject = "SoundObject";

    // Music, sound and haptic managers from the rendered bank; templates and pool entries once per world.
    static void Build(const AudioBank& bank);
};
