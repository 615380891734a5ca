// Fading a mixer parameter on real time, so a frozen game still lets the sound go.
#include "game/feedback/audio_object.h"

#include "engine/audio/audio_mixer.h"
#include "engine/tween/tweens.h"

// Drives one audio source and fades it out through a mixer parameter rather than through the
// source itself. StopWithVolumeDown stores the parameter name, and each tween step then goes
// through SetVolume, which does nothing without a current mixer. PlayLoop and CleanUp only switch
// the loop flag.
void AudioObject::PlayLoop() { source.SetLoop(true); }

void AudioObject::Stop() { source.Stop(); }

void AudioObject::SetVolume(float volume) {
    if (engine::AudioMixer* mixer = engine::AudioMixer::Current()) mixer->SetParameter(paramName, volume);
}

void AudioObject::StopWithVolumeDown(const std::string& parameterName, float endValue, float duration) {
    // Must be set before the tween runs, since SetVolume writes to whatever paramName holds.
    paramName = parameterName;
    float start = 0.0f;
    if (engine::AudioMixer* mixer = engine::AudioMixer::Current()) mixer->GetParameter(paramName, start);
    engine::Ref<AudioObject> self(this);
    engine::Tweens::Float(self, start, endValue, duration, [self](float value) {
        if (self) self->SetVolume(value);
    })
        .SetUnscaled()
        .SetEase(engine::Ease::Linear)
        .OnComplete([self, start] {
            // The object may be gone by the time the fade ends.
            if (!self) return;
            self->SetVolume(start);
            self->Stop();
        });
}

void AudioObject::CleanUp() { source.SetLoop(false); }

void AudioObject::OnDisable() { source.Stop(); }
