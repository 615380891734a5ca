// Headless autoplay of both test levels; "game_s_per_s" is how many times faster than real time it runs.
#include <benchmark/benchmark.h>

#include "tests/game/autoplay/autoplay_run.h"

namespace {

void BM_AutoplayBothTestLevels(benchmark::State& state) {
    double gameSeconds = 0.0;
    for (auto _ : state) {
        const AutoplayRun run = AutoplayRun::Play(7, 2, 30 * 60 * 30);
        if (!run.finished) state.SkipWithError("the bot did not finish both levels");
        gameSeconds += run.gameSeconds;
        benchmark::DoNotOptimize(run.lines.data());
    }
    state.counters["game_s_per_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_AutoplayBothTestLevels)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
