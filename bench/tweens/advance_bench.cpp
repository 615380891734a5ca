// Cost of the frame's tween step with many position tweens running on their own transforms.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/time/time.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/tweens.h"

namespace {

void BM_AdvancePositionTweens(benchmark::State& state) {
    engine::Time::Reset();
    engine::World world;
    engine::TweenManager manager;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        engine::Transform& t = engine::GameObject::Create("mover")->transform();
        const float x = static_cast<float>(i % 100);
        t.SetPosition({x, 0.0f, static_cast<float>(i / 100)});
        // Long, endless loops so every tween is still running however long the benchmark runs.
        engine::Tweens::Move(&t, {x, 10.0f, 0.0f}, 5.0f + 0.001f * static_cast<float>(i % 997))
            .SetLoops(-1);
    }
    for (auto _ : state) {
        engine::Time::BeginFrame(1.0 / 30.0);
        manager.Advance();
    }
    state.counters["tweens"] = static_cast<double>(manager.ActiveCount());
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_AdvancePositionTweens)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Walkers going back and forth: speed-based blendable moves of about a second whose completion
// starts the next one, so some tweens end and are made every frame.
void BM_AdvanceChurningBlendableMoves(benchmark::State& state) {
    engine::Time::Reset();
    engine::World world;
    engine::TweenManager manager;
    const int count = static_cast<int>(state.range(0));
    std::vector<engine::Transform*> walkers;
    struct Walk {
        static void Start(engine::Transform* t, float sign) {
            engine::Tweens::BlendableMoveBy(t, {sign, 0.0f, 0.0f}, 2.0f)
                .SetSpeedBased()
                .OnComplete([t, sign] { Start(t, -sign); });
        }
    };
    for (int i = 0; i < count; ++i) {
        engine::Transform* t = &engine::GameObject::Create("walker")->transform();
        Walk::Start(t, 1.0f + 0.002f * static_cast<float>(i % 1000));
    }
    for (auto _ : state) {
        engine::Time::BeginFrame(1.0 / 30.0);
        manager.Advance();
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_AdvanceChurningBlendableMoves)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
