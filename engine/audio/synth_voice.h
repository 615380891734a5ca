// The synthesiser's one voice: an oscillator, noise, plucked string or mallet, with its envelope and filter.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

enum class SynthWave { Sine, Triangle, Square, Saw, Noise, Pluck, Mallet };
enum class SynthFilter { None, Lowpass, Bandpass, Highpass };

struct SynthVoice {
    SynthWave wave = SynthWave::Sine;
    // Hz; the pitch glides to frequencyEnd (0: no glide) over the voice's length.
    float frequency = 440.0f;
    float frequencyEnd = 0.0f;
    // Seconds after the sound's start.
    float delay = 0.0f;
    // Seconds to full level, then seconds to fall by 60 dB (0: holds to the end).
    float attack = 0.002f;
    float decay = 0.3f;
    float gain = 1.0f;
    SynthFilter filter = SynthFilter::None;
    // Hz; the cutoff glides to cutoffEnd (0: no glide).
    float cutoff = 2000.0f;
    float cutoffEnd = 0.0f;
    float resonance = 0.7f;
    // Vibrato for sustained tones: rate in Hz and depth in semitones.
    float vibratoRate = 0.0f;
    float vibratoDepth = 0.0f;
};

// Adds the voice, started at frame 0, into out (every frame of it); seed picks its noise.
void RenderSynthVoice(const SynthVoice& voice, std::vector<float>& out, uint32_t seed);

}  // namespace engine
