// Shared set-up for physics tests: a frame loop with the physics step hooked in, and box makers.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/runtime/runtime.h"
#include "engine/time/time.h"

namespace test {

class PhysicsFixture : public ::testing::Test {
protected:
    PhysicsFixture() {
        runtime.AddHook(engine::Runtime::Phase::FixedStep,
                        [this] { physics.Step(engine::Time::FixedDeltaTime()); });
    }
    ~PhysicsFixture() override { engine::Physics::SetGravity({0.0f, -9.81f, 0.0f}); }

    engine::BoxCollider* Box(const std::string& name, const glm::vec3& position,
                             int layer = engine::Layers::kVoxel, const glm::vec3& size = glm::vec3(1.0f)) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->SetLayer(layer);
        object->transform().SetPosition(position);
        auto* collider = object->AddComponent<engine::BoxCollider>();
        collider->SetSize(size);
        return collider;
    }
    // A wide slab whose top face is at y = 0.
    engine::BoxCollider* Ground() {
        return Box("ground", {0.0f, -0.5f, 0.0f}, engine::Layers::kGround, {200.0f, 1.0f, 200.0f});
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) runtime.Frame(1.0 / 30.0);
    }
    // The object a downward ray from high above (x, z) finds on the layer, or null.
    engine::GameObject* Below(float x, float z, int layer = engine::Layers::kVoxel) {
        engine::RaycastHit hit;
        if (!engine::Physics::RaycastDown({x, 200.0f, z}, engine::LayerMask::Of(layer), hit)) {
            return nullptr;
        }
        return &hit.collider->gameObject();
    }

    engine::Runtime runtime;
    engine::PhysicsWorld physics;
};

}  // namespace test
