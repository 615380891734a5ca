// A runtime with the effects' templates pooled, stepped in frames of 1/30 s.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/runtime/runtime.h"
#include "game/feedback/feedback_templates.h"
#include "game/framework/pool/object_pooler.h"

// Gives effect tests a running pool without loading scenes. SetUp seeds the random numbers, so
// each run sees the same effects, and registers the templates before the pool items that are made
// from them. Tests then step time with Frames and use Rests to ask whether a copy has gone back.
class FeedbackTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 30.0;

    void SetUp() override {
        engine::Random::Seed(3);
        FeedbackTemplates::Register(engine::World::Current().Templates());
        poolerObject = engine::GameObject::Create("Pooler");
        FeedbackTemplates::AddPoolItems(*poolerObject->AddComponent<ObjectPooler>());
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) runtime.Frame(kFrame);
    }
    // An inactive copy is not enough: it must also hang under the pooler again, or it would still
    // belong to whoever borrowed it.
    bool Rests(const PoolableObject* copy) const {
        return !copy->IsActive() && !copy->gameObject().ActiveSelf() &&
               copy->transform().Parent() == &poolerObject->transform();
    }

    engine::Runtime runtime;
    engine::GameObject* poolerObject = nullptr;
};
