// Routines that wait on seconds, resume and wait again, as the site's timers do.
#include <benchmark/benchmark.h>

#include "engine/runtime/runtime.h"
#include "engine/time/routine.h"

namespace {

struct Ticker : engine::Behaviour {
    int ticks = 0;
};

engine::Routine Tick(Ticker* owner, float seconds) {
    for (;;) {
        co_await engine::WaitSeconds(seconds);
        ++owner->ticks;
    }
}

void BM_RoutinesWaitingSeconds(benchmark::State& state) {
    engine::Runtime runtime;
    const int count = static_cast<int>(state.range(0));
    auto* ticker = engine::GameObject::Create("timers")->AddComponent<Ticker>();
    // One frame each: every routine resumes and waits again on every frame measured.
    for (int i = 0; i < count; ++i) ticker->StartRoutine(Tick(ticker, 1.0f / 30.0f));
    runtime.Frame(1.0 / 30.0);
    for (auto _ : state) runtime.Frame(1.0 / 30.0);
    state.counters["resumes/frame"] =
        benchmark::Counter(static_cast<double>(ticker->ticks) / static_cast<double>(state.iterations() + 1));
}

}  // namespace

BENCHMARK(BM_RoutinesWaitingSeconds)->Arg(1000)->Unit(benchmark::kMicrosecond);
