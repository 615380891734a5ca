// Handing out and taking back a warm pool's worth of pieces, as a building does with its voxels.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/world.h"
#include "engine/runtime/runtime.h"
#include "game/framework/pool/object_pooler.h"

namespace {

struct Piece : PoolableObject {
    int uses = 0;
    void Init() override { ++uses; }
};

void BM_TakeAndReturnAll(benchmark::State& state) {
    engine::Runtime runtime;
    runtime.world().Templates().Register("Piece", [](engine::GameObject& o) { o.AddComponent<Piece>(); });
    auto* pooler = engine::GameObject::Create("Pooler")->AddComponent<ObjectPooler>();
    pooler->AddItemToPool<Piece>("Piece");
    const auto count = static_cast<size_t>(state.range(0));
    std::vector<Piece*> taken(count);
    // Warm-up: every piece exists before measuring.
    for (auto& piece : taken) piece = ObjectPooler::GetPooledObject<Piece>();
    for (Piece* piece : taken) piece->Deactivate();
    for (auto _ : state) {
        for (auto& piece : taken) piece = ObjectPooler::GetPooledObject<Piece>();
        for (Piece* piece : taken) piece->Deactivate();
    }
    state.counters["pieces"] = static_cast<double>(pooler->pooledObjects.size());
}

}  // namespace

BENCHMARK(BM_TakeAndReturnAll)->Arg(10000)->Unit(benchmark::kMillisecond);
