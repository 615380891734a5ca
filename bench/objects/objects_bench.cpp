// A frame over a large world of objects whose components never override Update.
#include <benchmark/benchmark.h>

#include "engine/runtime/runtime.h"

namespace {

// Like a placed voxel: it has state and a start hook, but no per-frame work.
struct Piece : engine::Behaviour {
    int floor = 0;
    void Awake() override { floor = 1; }
};

void BM_FrameOverIdleObjects(benchmark::State& state) {
    engine::Runtime runtime;
    const int count = static_cast<int>(state.range(0));
    engine::GameObject* building = engine::GameObject::Create("building");
    for (int i = 0; i < count; ++i) {
        engine::GameObject::Create("piece", &building->transform())->AddComponent<Piece>();
    }
    runtime.Frame(1.0 / 30.0);
    for (auto _ : state) runtime.Frame(1.0 / 30.0);
    state.counters["objects"] = count;
}

}  // namespace

BENCHMARK(BM_FrameOverIdleObjects)->Arg(30000)->Unit(benchmark::kMicrosecond);
