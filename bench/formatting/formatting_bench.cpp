// How long the money counter's abbreviation and its sibling forms take per call.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>

#include "engine/core/culture.h"
#include "game/economy/pello_string_extensions.h"

namespace {

// A spread like a balance over a game: small, thousands, millions and far beyond.
constexpr std::array<double, 8> kAmounts = {742.0, 1500.0, 12345.0, 123456.0, 4.56e6, 9.87e11, 1e18, 3.3e40};

void AbbreviateDouble(benchmark::State& state) {
    engine::Culture::SetCurrent(state.range(0) == 0 ? "en-US" : "de-DE");
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(PelloStringExtensions::AbbrivateNum(kAmounts[i]));
        i = (i + 1) % kAmounts.size();
    }
}
BENCHMARK(AbbreviateDouble)->Arg(0)->Arg(1);

void AbbreviateDoubleLarge(benchmark::State& state) {
    double amount = 4.56e6;
    for (auto _ : state) {
        benchmark::DoNotOptimize(amount);
        benchmark::DoNotOptimize(PelloStringExtensions::AbbrivateNum(amount));
    }
}
BENCHMARK(AbbreviateDoubleLarge);

void AbbreviateInt(benchmark::State& state) {
    int32_t amount = 123456;
    for (auto _ : state) {
        benchmark::DoNotOptimize(amount);
        benchmark::DoNotOptimize(PelloStringExtensions::AbbrivateNum(amount));
    }
}
BENCHMARK(AbbreviateInt);

}  // namespace
