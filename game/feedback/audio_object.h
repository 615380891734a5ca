// The pooled player shared by music and sound objects: a source, and the mixer parameter it fades.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/time/routine.h"
#include "game/framework/pool/poolable_object.h"

class AudioObject : public PoolableObject {
public:
    engine::AudioSource source;
    std::string paramName;

    std::shared_ptr<const engine::AudioClip> Clip() const { return source.clip; }
    void SetClip(std::shared_ptr<const engine::AudioClip> clip) { source.clip = std::move(clip); }
    const std::string& Mixer() const { return source.outputGroup; }
    void SetMixer(const std::string& group) { source.outputGroup = group; }

    void PlayLoop();
    virtual void Stop();
    // Fades the exposed parameter from its value now to endValue (dB) over duration seconds of
    // real time, then puts the value back and stops.
    void StopWithVolumeDown(const std::string& parameterName, float endValue, float duration);
    // Writes the exposed parameter named paramName.
    void SetVolume(float volume);

    void CleanUp() override;
    // A switched-off object is silent, as the pool's resting copies must be.
    void OnDisable() override;
};
