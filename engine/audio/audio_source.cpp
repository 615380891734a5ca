// Sources play through whichever mixer is current, so they outlive a swap of devices harmlessly.
#include "engine/audio/audio_source.h"

namespace engine {

bool AudioSource::Play() {
    AudioMixer* mixer = AudioMixer::Current();
    if (!mixer) return false;
    // Stopping first matters for a clip with a voice limit: a stopping voice is not counted, so a
    // source can restart a clip limited to one voice.
    mixer->Stop(voice_);
    // An unknown group gives -1, which the mixer refuses; voice_ is then empty and IsPlaying is
    // false.
    voice_ = mixer->Play(clip, mixer->FindGroup(outputGroup), {loop, volume, 0.0f});
    return static_cast<bool>(voice_);
}

void AudioSource::Stop(double fadeSeconds) {
    AudioMixer* mixer = AudioMixer::Current();
    if (!mixer) return;
    if (fadeSeconds > 0.0) {
        mixer->Fade(voice_, 0.0f, fadeSeconds, true);
    } else {
        mixer->Stop(voice_);
    }
    // The source lets go of the voice while it still fades, so later FadeTo or SetLoop calls
    // cannot touch it.
    voice_ = {};
}

void AudioSource::FadeTo(float target, double seconds) {
    if (AudioMixer* mixer = AudioMixer::Current()) mixer->Fade(voice_, target, seconds, false);
}

bool AudioSource::IsPlaying() const {
    const AudioMixer* mixer = AudioMixer::Current();
    return mixer && mixer->IsPlaying(voice_);
}

void AudioSource::SetLoop(bool on) {
    loop = on;
    if (AudioMixer* mixer = AudioMixer::Current()) mixer->SetLoop(voice_, on);
}

}  // namespace engine
