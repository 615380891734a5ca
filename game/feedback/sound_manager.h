// Plays the game's sound effects by name through pooled sound objects; owns the master volume switch.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "game/feedback/sounds.h"
#include "game/flow/scene_singleton.h"

class SoundObject;

struct SoundDefinition {
    Sounds Type = Sounds::ButtonClick;
    std::shared_ptr<const engine::AudioClip> Clip;
    std::string Mixer;
};

class SoundManager : public SceneSingleton<SoundManager> {
public:
    static constexpr const char* kSoundKey = "IsSoundOn";

    std::vector<SoundDefinition> allSounds;

    // The object playing the effect, or null when there is no manager, no such sound, or the
    // sound's voice limit or interval thins this one out (a crowd at full speed stays pleasant).
    static SoundObject* PlaySound(Sounds type, bool isLoop = false);

    // The stored "IsSoundOn" (default on).
    static bool IsSoundOn();
    // Stores the switch and sets the master volume to 1 or 0 at once.
    static void SetSoundOn(bool on);
    // The master volume from the stored switch.
    static void ApplySoundSetting();

    // The master volume follows the saved switch from the first frame.
    void Awake() override;
};
