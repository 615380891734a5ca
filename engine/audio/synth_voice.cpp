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

// Per-frame factor of a glide from `from` to `to` (0: none) over `frames`.
double GlideStep(float from, float to, size_t frames) {
    return to > 0.0f && frames > 0 ? std::pow(static_cast<double>(to) / from, 1.0 / static_cast<double>(frames)) : 1.0;
}

// Per-frame factor of a fall by 60 dB over `seconds` (0: no fall).
float DecayStep(float seconds) { return seconds > 0.0f ? std::exp(-kSixtyDb / (seconds * kRate)) : 1.0f; }

// Linear rise over the attack, then a steady fall: one multiply a frame, no exp().
class Envelope {
public:
    Envelope(float attack, float decay) : attackFrames_(attack * kRate), fall_(DecayStep(decay)) {}
    float Next() {
        if (frame_ < attackFrames_) return ++frame_ / attackFrames_;
        const float value = level_;
        level_ *= fall_;
        return value;
    }

private:
    float attackFrames_;
    float fall_;
    float frame_ = 0.0f;
    float level_ = 1.0f;
};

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

// Wood and metal bars ring at these stretched partials; the upper ones die first. Each partial
// is a rotating phasor, retuned only when the pitch moves: far cheaper than a sine per frame.
class Mallet {
public:
    explicit Mallet(float decay) {
        for (int i = 0; i < 3; ++i) fall_[i] = DecayStep(decay * kDecays[i]);
    }
    // hz is the fundamental of this frame.
    float Next(float hz) {
        if (hz != tuned_) Tune(hz);
        float sum = 0.0f;
        for (int i = 0; i < 3; ++i) {
            sum += level_[i] * y_[i];
            const float x = x_[i] * cos_[i] - y_[i] * sin_[i];
            y_[i] = x_[i] * sin_[i] + y_[i] * cos_[i];
            x_[i] = x;
            level_[i] *= fall_[i];
        }
        return sum;
    }

private:
    void Tune(float hz) {
        tuned_ = hz;
        for (int i = 0; i < 3; ++i) {
            const float w = kTwoPi * hz * kRatios[i] / kRate;
            cos_[i] = std::cos(w);
            sin_[i] = std::sin(w);
        }
    }

    static constexpr float kRatios[] = {1.0f, 3.93f, 9.2f};
    static constexpr float kDecays[] = {1.0f, 0.3f, 0.12f};
    float level_[3] = {1.0f, 0.3f, 0.1f};
    float fall_[3] = {};
    float x_[3] = {1.0f, 1.0f, 1.0f};
    float y_[3] = {};
    float cos_[3] = {};
    float sin_[3] = {};
    float tuned_ = -1.0f;
};

// A plucked string: a burst of noise circulating in a delay line that softens as it goes.
void RenderPluck(const SynthVoice& v, std::vector<float>& out, size_t start, Noise& noise) {
    const size_t period = std::max<size_t>(2, static_cast<size_t>(kRate / std::max(20.0f, v.frequency)));
    std::vector<float> line(period);
    float smooth = 0.0f;
    for (float& s : line) s = smooth += 0.5f * (noise.Next() - smooth);
    Envelope envelope(v.attack, v.decay);
    StateVariableFilter filter;
    filter.Tune(v.cutoff, v.resonance);
    size_t at = 0;
    for (size_t i = start; i < out.size(); ++i) {
        const size_t next = at + 1 == period ? 0 : at + 1;
        const float value = line[at];
        line[at] = 0.996f * 0.5f * (line[at] + line[next]);
        at = next;
        out[i] += v.gain * filter.Process(value, v.filter) * envelope.Next();
    }
}

}  // namespace

void RenderSynthVoice(const SynthVoice& v, std::vector<float>& out, uint32_t seed) {
    Noise noise(seed);
    const size_t start = static_cast<size_t>(std::max(0.0f, v.delay) * kRate);
    if (start >= out.size()) return;
    if (v.wave == SynthWave::Pluck) return RenderPluck(v, out, start, noise);
    const size_t length = out.size() - start;
    const double pitchStep = GlideStep(v.frequency, v.frequencyEnd, length);
    const double cutoffStep = std::pow(GlideStep(v.cutoff, v.cutoffEnd, length), 32.0);
    const bool mallet = v.wave == SynthWave::Mallet;
    // The mallet's partials carry their own decay; its envelope only rises.
    Envelope envelope(v.attack, mallet ? 0.0f : v.decay);
    Mallet bars(v.decay);
    StateVariableFilter filter;
    double hz = v.frequency;
    double cutoff = v.cutoff;
    float phase = 0.0f;
    for (size_t i = start; i < out.size(); ++i) {
        const size_t n = i - start;
        // Retuning costs a tan(); every 32 frames is smooth enough for any glide.
        if (v.filter != SynthFilter::None && n % 32 == 0) {
            filter.Tune(static_cast<float>(cutoff), v.resonance);
            cutoff *= cutoffStep;
        }
        float now = static_cast<float>(hz);
        if (v.vibratoDepth > 0.0f) {
            now *= std::exp2(v.vibratoDepth / 12.0f * std::sin(kTwoPi * v.vibratoRate * static_cast<float>(n) / kRate));
        }
        hz *= pitchStep;
        const float raw = mallet ? bars.Next(now) : Oscillator(v.wave, phase, noise);
        phase += now / kRate;
        phase -= std::floor(phase);
        out[i] += v.gain * filter.Process(raw, v.filter) * envelope.Next();
    }
}

}  // namespace engine
