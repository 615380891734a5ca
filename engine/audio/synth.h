// Sounds and tunes described by numbers, rendered once into clips.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/synth_voice.h"

namespace engine {

// A one-shot sound: voices layered over its length, brought to one peak level.
struct SoundSpec {
    std::string name;
    float seconds = 0.3f;
    // Peak of the rendered clip in dBFS; every sound is made this loud at its loudest.
    float level = -12.0f;
    std::vector<SynthVoice> voices;
    int maxVoices = 0;
    float minInterval = 0.0f;
};

// One line of a tune: a voice played at the pitches of each step (none: a rest).
struct SequencerTrack {
    SynthVoice voice;
    std::vector<std::vector<float>> steps;
    // How long each note is rendered for; its tail wraps into the loop's start.
    float noteSeconds = 1.0f;
};

// A looping tune of tracks that step together.
struct TuneSpec {
    std::string name;
    float tempo = 100.0f;
    int stepsPerBeat = 2;
    float level = -14.0f;
    std::vector<SequencerTrack> tracks;

    int Steps() const;
    double StepSeconds() const { return 60.0 / tempo / stepsPerBeat; }
};

AudioClip Synthesize(const SoundSpec& spec);
// A clip that loops without a seam: notes ringing past the end continue at its start.
AudioClip Sequence(const TuneSpec& spec);

}  // namespace engine
