// Renders sound and tune descriptions: layering, step sequencing, level and edge smoothing.
#include "engine/audio/synth.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Ends that start or stop mid-wave click; this much fade hides it.
constexpr size_t kEdgeFrames = kAudioSampleRate / 500;

void ScaleToPeak(std::vector<float>& samples, float decibels) {
    float peak = 0.0f;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    // A silent clip has no peak to scale by and is left as it is. Otherwise a peak of 0.5 brought
    // to -12 dBFS is multiplied by about 0.5.
    if (peak <= 0.0f) return;
    const float gain = std::pow(10.0f, decibels / 20.0f) / peak;
    for (float& s : samples) s *= gain;
}

void SmoothEdges(std::vector<float>& samples) {
    // Half the length at most, so the two ramps never overlap in a very short clip.
    const size_t n = std::min(kEdgeFrames, samples.size() / 2);
    for (size_t i = 0; i < n; ++i) {
        const float ramp = static_cast<float>(i) / static_cast<float>(n);
        samples[i] *= ramp;
        samples[samples.size() - 1 - i] *= ramp;
    }
}

size_t Frames(double seconds) { return static_cast<size_t>(std::max(0.0, seconds) * kAudioSampleRate); }

}  // namespace

int TuneSpec::Steps() const {
    size_t steps = 0;
    for (const SequencerTrack& track : tracks) steps = std::max(steps, track.steps.size());
    return static_cast<int>(steps);
}

AudioClip Synthesize(const SoundSpec& spec) {
    AudioClip clip{spec.name, std::vector<float>(Frames(spec.seconds)), spec.maxVoices, spec.minInterval};
    uint32_t seed = 1;
    // Seeds follow the voice's position in the list, so the same description renders the same
    // noise each time, while two noise voices in one sound differ.
    for (const SynthVoice& voice : spec.voices) RenderSynthVoice(voice, clip.samples, seed++);
    // Smoothing comes before scaling because it may lower the loudest sample; the level is then
    // met by the finished clip.
    SmoothEdges(clip.samples);
    ScaleToPeak(clip.samples, spec.level);
    return clip;
}

AudioClip Sequence(const TuneSpec& spec) {
    // Each step is a whole number of frames, so every track stays on one grid: tempo 120 with 2
    // steps per beat gives 0.25 s, or 12000 frames.
    const size_t stepFrames = Frames(spec.StepSeconds());
    const size_t length = stepFrames * static_cast<size_t>(spec.Steps());
    AudioClip clip{spec.name, std::vector<float>(length)};
    // The wrap below takes a remainder by the length, so an empty tune has to leave here.
    if (length == 0) return clip;
    std::vector<float> note;
    uint32_t seed = 1;
    for (const SequencerTrack& track : spec.tracks) {
        const size_t steps = track.steps.size();
        // A short track repeats until the longest one ends.
        for (size_t step = 0; steps > 0 && step * stepFrames < length; ++step) {
            for (float hz : track.steps[step % steps]) {
                SynthVoice voice = track.voice;
                voice.frequency = hz;
                // The step alone decides when a note starts; a delay in the voice would shift it
                // off the grid.
                voice.delay = 0.0f;
                note.assign(Frames(track.noteSeconds), 0.0f);
                RenderSynthVoice(voice, note, seed++);
                const size_t at = step * stepFrames;
                // In a loop of 48000 frames, a note starting at 36000 has its sample 12000 added
                // at frame 0, so its tail sounds under the opening.
                for (size_t i = 0; i < note.size(); ++i) clip.samples[(at + i) % length] += note[i];
            }
        }
    }
    // The edges are not smoothed here, because a fade would leave a dip at the point where the
    // loop joins.
    ScaleToPeak(clip.samples, spec.level);
    return clip;
}

}  // namespace engine
