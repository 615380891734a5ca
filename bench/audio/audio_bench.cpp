// Start-up synthesis of every shipped effect and tune, and the cost of mixing a busy scene.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/audio_mixer.h"
#include "game/feedback/audio_bank.h"

namespace {

std::filesystem::path DataFolder() { return std::filesystem::path(VC_SOURCE_DIR) / "assets/data"; }

// What the game does before its first frame: read sounds.json and music.json, render every clip.
void BM_SynthesiseEveryShippedClip(benchmark::State& state) {
    for (auto _ : state) {
        std::string error;
        auto bank = AudioBank::Load(DataFolder(), error);
        if (!bank) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(bank);
    }
}
BENCHMARK(BM_SynthesiseEveryShippedClip)->Unit(benchmark::kMillisecond);

// 32 voices of the shipped clips at once (both tunes looping, the rest effects, restarted as they
// end), mixed in the 768-frame blocks the sound card takes.
void BM_Mix32Voices(benchmark::State& state) {
    std::string error;
    const auto bank = AudioBank::Load(DataFolder(), error);
    if (!bank) {
        state.SkipWithError(error.c_str());
        return;
    }
    engine::AudioMixer mixer;
    AudioBank::AddGroups(mixer);
    const int music = mixer.FindGroup(AudioBank::kMusicGroup);
    const int effects = mixer.FindGroup(AudioBank::kEffectsGroup);
    std::vector<std::shared_ptr<engine::AudioClip>> effectClips;
    // Copies without the play limits, so all 32 voices really sound.
    for (const auto& clip : bank->sounds) {
        auto copy = std::make_shared<engine::AudioClip>(*clip);
        copy->maxVoices = 0;
        copy->minInterval = 0.0;
        effectClips.push_back(copy);
    }
    for (const auto& tune : bank->tunes) mixer.Play(tune.clip, music, {true});
    constexpr int kFrames = 768;
    std::vector<float> out(kFrames * 2);
    size_t next = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        while (mixer.PlayingVoices() < 32) {
            mixer.Play(effectClips[next++ % effectClips.size()], effects, {false, 0.5f, 0.0f});
        }
        mixer.Mix(out.data(), kFrames);
        benchmark::DoNotOptimize(out.data());
        frames += kFrames;
    }
    state.counters["voices"] = mixer.PlayingVoices();
    // Inverted rate of audio seconds mixed per second: per cent of a core that real time costs.
    state.counters["core_percent_at_48kHz"] = benchmark::Counter(
        static_cast<double>(frames) / engine::kAudioSampleRate / 100.0,
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Mix32Voices);

}  // namespace
