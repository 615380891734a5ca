// Ray casts against a 20,000-voxel building, switching a floor's colliders, and a step of 200 bodies.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math3d.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/runtime/runtime.h"

namespace {

using engine::BoxCollider;
using engine::GameObject;
using engine::Layers;

// Times three kinds of physics work, each in a scene of its own. Every benchmark creates a Runtime
// and a PhysicsWorld before its objects, then fills the scene through AddBox, which gives each box
// its layer, place and size. Building stacks such boxes in a fixed order, so a floor can be picked
// out by index alone. Random inputs come from generators with fixed seeds, so repeated runs of one
// build draw the same numbers.
constexpr int kSide = 20;
constexpr int kFloors = 50;  // 20 x 20 x 50 = 20,000 voxels

BoxCollider* AddBox(GameObject* parent, const glm::vec3& position, int layer, const glm::vec3& size) {
    GameObject* object = GameObject::Create("box", &parent->transform());
    object->SetLayer(layer);
    object->transform().SetPosition(position);
    auto* collider = object->AddComponent<BoxCollider>();
    collider->SetSize(size);
    return collider;
}

// Voxels at whole-unit centres, like the level data's, floor by floor.
std::vector<BoxCollider*> Building(GameObject* root) {
    // The loops put a voxel at index y * 400 + x * 20 + z, counting x and z from 0. Index 8000 is
    // thus the first voxel of floor 20, centred at (-10, 20, -10). BM_SwitchFloorColliders relies
    // on this order.
    std::vector<BoxCollider*> voxels;
    for (int y = 0; y < kFloors; ++y) {
        for (int x = 0; x < kSide; ++x) {
            for (int z = 0; z < kSide; ++z) {
                voxels.push_back(AddBox(root, {x - kSide / 2, y, z - kSide / 2}, Layers::kVoxel,
                                        glm::vec3(1.0f)));
            }
        }
    }
    return voxels;
}

// What 40 minions ask for in a frame: three downward rays each, Voxel first, as the crew does.
void BM_RaycastDown120(benchmark::State& state) {
    engine::Runtime runtime;
    engine::PhysicsWorld physics;
    GameObject* root = GameObject::Create("building");
    Building(root);
    // One unit thick and centred at -0.5, so the ground's top lies at height 0.
    AddBox(root, {0.0f, -0.5f, 0.0f}, Layers::kGround, {300.0f, 1.0f, 300.0f});
    std::mt19937 rng(5);
    // Wider than the building, whose voxels are centred from -10 to 9, so some rays come down
    // beside it. They start at 200, well above the top floor at 49.
    std::uniform_real_distribution<float> spread(-14.0f, 14.0f);
    std::vector<glm::vec3> origins(120);
    for (glm::vec3& o : origins) o = {spread(rng), 200.0f, spread(rng)};
    const engine::LayerMask masks[3] = {engine::LayerMask::Of(Layers::kVoxel),
                                        engine::LayerMask::Of(Layers::kPlatform),
                                        engine::LayerMask::Of(Layers::kGround)};
    int hits = 0;
    for (auto _ : state) {
        for (size_t i = 0; i < origins.size(); ++i) {
            engine::RaycastHit hit;
            // The masks take turns, so each gets 40 of the 120 rays. No box here is on the
            // platform layer, so that third of the rays runs without a hit.
            hits += engine::Physics::RaycastDown(origins[i], masks[i % 3], hit);
        }
    }
    benchmark::DoNotOptimize(hits);
    state.counters["colliders"] = static_cast<double>(physics.ColliderCount());
    state.counters["rays"] = benchmark::Counter(static_cast<double>(state.iterations()) * 120.0,
                                                benchmark::Counter::kIsRate);
}

// A finished floor's colliders going off, and back on (as a restore does).
void BM_SwitchFloorColliders(benchmark::State& state) {
    engine::Runtime runtime;
    engine::PhysicsWorld physics;
    GameObject* root = GameObject::Create("building");
    const std::vector<BoxCollider*> voxels = Building(root);
    const size_t floor = kSide * kSide;
    for (auto _ : state) {
        // Floor 20, voxels 8000 to 8399. One iteration makes 800 switches and ends with the floor
        // enabled, so the next one starts from the same state.
        for (size_t i = 0; i < floor; ++i) voxels[floor * 20 + i]->SetEnabled(false);
        for (size_t i = 0; i < floor; ++i) voxels[floor * 20 + i]->SetEnabled(true);
    }
    state.counters["colliders"] = static_cast<double>(floor);
}

// One fixed step of 200 platform pieces tumbling onto the ground; they are dropped again
// before they can settle, so every step has bodies in flight and landing.
void BM_Step200TumblingBodies(benchmark::State& state) {
    engine::Runtime runtime;
    engine::PhysicsWorld physics;
    GameObject* root = GameObject::Create("site");
    AddBox(root, {0.0f, -0.5f, 0.0f}, Layers::kGround, {300.0f, 1.0f, 300.0f});
    std::mt19937 rng(9);
    // All draws share one generator. The braced lists below evaluate from left to right, which
    // fixes the order of the draws; plain function arguments would leave it to the compiler.
    const auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
    std::vector<engine::Rigidbody*> bodies;
    for (int i = 0; i < 200; ++i) {
        BoxCollider* piece = AddBox(root, glm::vec3(0.0f), Layers::kPlatform,
                                    {uniform(0.3f, 3.0f), uniform(0.1f, 0.5f), uniform(0.3f, 2.0f)});
        bodies.push_back(piece->gameObject().AddComponent<engine::Rigidbody>());
    }
    // Reuses the same 200 bodies and sets place, rotation and both velocities, so no motion
    // carries over from the previous fall.
    const auto drop = [&] {
        for (engine::Rigidbody* body : bodies) {
            body->transform().SetPosition({uniform(-12.0f, 12.0f), uniform(0.5f, 12.0f), uniform(-12.0f, 12.0f)});
            body->transform().SetRotation(engine::Euler({uniform(0.0f, 360.0f), uniform(0.0f, 360.0f), 0.0f}));
            body->SetVelocity({uniform(-3.0f, 3.0f), uniform(0.0f, 4.0f), uniform(-3.0f, 3.0f)});
            body->SetAngularVelocity({uniform(-4.0f, 4.0f), uniform(-4.0f, 4.0f), uniform(-4.0f, 4.0f)});
        }
    };
    drop();
    int steps = 0;
    for (auto _ : state) {
        // At 0.02 s a step, 90 steps are 1.8 s of falling. The timer is paused for the drop, so
        // only Step is measured.
        if (++steps % 90 == 0) {
            state.PauseTiming();
            drop();
            state.ResumeTiming();
        }
        physics.Step(0.02f);
    }
    state.counters["bodies"] = static_cast<double>(physics.BodyCount());
}

}  // namespace

BENCHMARK(BM_RaycastDown120)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SwitchFloorColliders)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Step200TumblingBodies)->Unit(benchmark::kMicrosecond);
