// Oscillators, a Karplus-Strong string, a three-partial mallet and a state-variable filter.
#include "engine/audio/synth_voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/audio_clip.h"

namespace engine {

namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
constexpr float kRate = static_cast<float>(kAudioSampleRate);
// ln(1000): the envelope falls 60 dB over the decay time.
constexpr float kSixtyDb = 6.9078f;

// A small, fixed generator: the same seed gives the same sound on every machine.
class Noise {
public:
    explicit Noise(uint32_t seed) : state_(seed * 2654435761u + 1u) {}
    float Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_) / 2147483648.0f - 1.0f;
    }

private:
    uint32_t state_;
};

// Zavalishin's trapezoidal state-variable filter; stable under fast cutoff changes.
class StateVariableFilter {
public:
    void Tune(float cutoff, float resonance) {
        const float g = std::tan(std::numbers::pi_v<float> * std::clamp(cutoff, 20.0f, 0.45f * kRate) / kRate);
        k_ = 1.0f / std::max(0.1f, resonance);
        a1_ = 1.0f / (1.0f + g * (g + k_));
        a2_ = g * a1_;
        a3_ = g * a2_;
    }
    float Process(float in, SynthFilter mode) {
        const float v3 = in - ic2_;
        const float v1 = a1_ * ic1_ + a2_ * v3;
        const float v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
        ic1_ = 2.0f * v1 - ic1_;
        ic2_ = 2.0f * v2 - ic2_;
        switch (mode) {
            case SynthFilter::Lowpass: return v2;
            case SynthFilter::Bandpass: return v1;
            case SynthFilter::Highpass: return in - k_ * v1 - v2;
            case SynthFilter::None: break;
        }
        return in;
    }

private:
    float k_ = 1.0f, a1_ = 0.0f, a2_ = 0.0f, a3_ = 0.0f, ic1_ = 0.0f, ic2_ = 0.0f;
};

float Glide(float from, float to, float t) { return to > 0.0f ? from * std::pow(to / from, t) : from; }

float Envelope(const SynthVoice& v, float seconds) {
    if (seconds < v.attack) return seconds / v.attack;
    return v.decay > 0.0f ? std::exp(-kSixtyDb * (seconds - v.attack) / v.decay) : 1.0f;
}

float Oscillator(SynthWave wave, float phase, Noise& noise) {
    switch (wave) {
        case SynthWave::Sine: return std::sin(kTwoPi * phase);
        case SynthWave::Triangle: return 4.0f * std::fabs(phase - 0.5f) - 1.0f;
        case SynthWave::Square: return phase < 0.5f ? 1.0f : -1.0f;
        case SynthWave::Saw: return 2.0f * phase - 1.0f;
        case SynthWave::Noise: return noise.Next();
        default: return 0.0f;
    }
}

// Wood and metal bars ring at these stretched partials; the upper ones die first.
float Mallet(double cycles, float seconds, float decay) {
    constexpr float kRatios[] = {1.0f, 3.93f, 9.2f};
    constexpr float kLevels[] = {1.0f, 0.3f, 0.1f};
    constexpr float kDecays[] = {1.0f, 0.3f, 0.12f};
    float sum = 0.0f;
    for (int i = 0; i < 3; ++i) {
        const float life = decay > 0.0f ? std::exp(-kSixtyDb * seconds / (decay * kDecays[i])) : 1.0f;
        sum += kLevels[i] * life * std::sin(kTwoPi * static_cast<float>(std::fmod(cycles * kRatios[i], 1.0)));
    }
    return sum;
}

// A plucked string: a burst of noise circulating in a delay line that softens as it goes.
void RenderPluck(const SynthVoice& v, std::vector<float>& out, size_t start, Noise& noise) {
    const size_t period = std::max<size_t>(2, static_cast<size_t>(kRate / std::max(20.0f, v.frequency)));
    std::vector<float> line(period);
    float smooth = 0.0f;
    for (float& s : line) s = smooth += 0.5f * (noise.Next() - smooth);
    size_t at = 0;
    for (size_t i = start; i < out.size(); ++i) {
        const float seconds = static_cast<float>(i - start) / kRate;
        const size_t next = (at + 1) % period;
        const float value = line[at];
        line[at] = 0.996f * 0.5f * (line[at] + line[next]);
        at = next;
        out[i] += v.gain * value * Envelope(v, seconds);
    }
}

}  // namespace

void RenderSynthVoice(const SynthVoice& v, std::vector<float>& out, uint32_t seed) {
    Noise noise(seed);
    const size_t start = static_cast<size_t>(std::max(0.0f, v.delay) * kRate);
    if (start >= out.size()) return;
    if (v.wave == SynthWave::Pluck) return RenderPluck(v, out, start, noise);
    const float length = static_cast<float>(out.size() - start);
    StateVariableFilter filter;
    // Unwrapped, so the mallet's partials stay continuous.
    double cycles = 0.0;
    for (size_t i = start; i < out.size(); ++i) {
        const float t = static_cast<float>(i - start) / length;
        const float seconds = static_cast<float>(i - start) / kRate;
        // Retuning costs a tan(); every 32 frames is smooth enough for any glide.
        if (v.filter != SynthFilter::None && (i - start) % 32 == 0) {
            filter.Tune(Glide(v.cutoff, v.cutoffEnd, t), v.resonance);
        }
        float hz = Glide(v.frequency, v.frequencyEnd, t);
        if (v.vibratoDepth > 0.0f) hz *= std::exp2(v.vibratoDepth / 12.0f * std::sin(kTwoPi * v.vibratoRate * seconds));
        const bool mallet = v.wave == SynthWave::Mallet;
        const float raw = mallet ? Mallet(cycles, seconds, v.decay)
                                 : Oscillator(v.wave, static_cast<float>(std::fmod(cycles, 1.0)), noise);
        cycles += hz / kRate;
        // The mallet's partials carry their own decay.
        const float level = mallet ? std::min(1.0f, seconds / std::max(v.attack, 1e-6f)) : Envelope(v, seconds);
        out[i] += v.gain * filter.Process(raw, v.filter) * level;
    }
}

}  // namespace engine
