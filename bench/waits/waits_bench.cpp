// Cost of one frame with many live waits: plain delayed calls, and a mix with steps and sequences.
#include <benchmark/benchmark.h>

#include "engine/runtime/runtime.h"
#include "game/framework/wait/pello_wait.h"

namespace {

using Pello::WaitSystem::PelloWait;
using Pello::WaitSystem::Wait;

constexpr double kFrame = 1.0 / 30.0;

// Long enough that none ends while measured.
constexpr float kLong = 1.0e6f;

void BM_FrameWithPlainWaits(benchmark::State& state) {
    engine::Runtime runtime;
    int ended = 0;
    for (int i = 0; i < state.range(0); ++i) Wait::JustWait(kLong)->OnComplete([&] { ++ended; });
    runtime.Frame(kFrame);
    for (auto _ : state) runtime.Frame(kFrame);
    benchmark::DoNotOptimize(ended);
    state.counters["waits"] = static_cast<double>(PelloWait::ActiveWaits.size());
}

// A quarter each: plain, stepped, repeating with start and play callbacks, parts of sequences.
void BM_FrameWithMixedWaits(benchmark::State& state) {
    engine::Runtime runtime;
    int calls = 0;
    auto count = [&] { ++calls; };
    const int quarter = static_cast<int>(state.range(0)) / 4;
    for (int i = 0; i < quarter; ++i) Wait::JustWait(kLong)->OnComplete(count);
    for (int i = 0; i < quarter; ++i) Wait::JustWait(kLong, 1000000)->OnStepPlay(count);
    for (int i = 0; i < quarter; ++i) Wait::JustWait(1.0f)->OnStart(count)->OnPlay(count)->SetRepeat(-1);
    for (int i = 0; i < quarter / 4; ++i) {
        auto sequence = PelloWait::WaitSequence();
        for (int part = 0; part < 3; ++part) sequence->Append(kLong, count);
        sequence->Run();
    }
    runtime.Frame(kFrame);
    for (auto _ : state) runtime.Frame(kFrame);
    benchmark::DoNotOptimize(calls);
    state.counters["waits"] = static_cast<double>(PelloWait::ActiveWaits.size());
}

}  // namespace

BENCHMARK(BM_FrameWithPlainWaits)->Arg(512)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWithMixedWaits)->Arg(512)->Unit(benchmark::kMicrosecond);
