// What an object plays through: a clip, the group it goes to, looping, and its one voice.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"

namespace engine {

class AudioSource {
public:
    std::shared_ptr<const AudioClip> clip;
    // The mixer group by name.
    std::string outputGroup;
    bool loop = false;
    float volume = 1.0f;

    // Starts the clip on the current mixer (stopping what this source played before); false when
    // there is no mixer, clip or group, or the clip's limits refuse it.
    bool Play();
    // fadeSeconds of 0 ends at once (after the mixer's declick ramp).
    void Stop(double fadeSeconds = 0.0);
    // Moves the playing voice's volume to volume over seconds.
    void FadeTo(float volume, double seconds);
    bool IsPlaying() const;
    void SetLoop(bool on);

private:
    AudioVoiceId voice_;
};

}  // namespace engine
