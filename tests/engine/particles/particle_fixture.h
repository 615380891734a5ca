// A world with one particle system on a seeded clock, stepped a frame at a time.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/particles/particle_system.h"
#include "engine/runtime/runtime.h"
#include "engine/time/time.h"

namespace engine {

// Gives particle tests a runtime, a fixed random seed and a normal time scale to return to, with a
// frame length of a thirtieth of a second.
inline constexpr float kFrame = 1.0f / 30.0f;

class ParticleTest : public ::testing::Test {
protected:
    void SetUp() override { Random::Seed(7); }
    void TearDown() override { Time::SetTimeScale(1.0f); }
    // The component is added first and configured second, so settings that act on enabling take
    // effect only when the object is next switched on.
    ParticleSystem& Make(const ParticleSettings& settings) {
        ParticleSystem* ps = GameObject::Create("fx")->AddComponent<ParticleSystem>();
        ps->SetSettings(settings);
        return *ps;
    }
    void Frames(int count, float seconds = kFrame) {
        for (int i = 0; i < count; ++i) runtime.Frame(seconds);
    }
    static ParticleSettings Quiet() {
        ParticleSettings s;
        s.speedMin = s.speedMax = 0.0f;
        return s;
    }
    Runtime runtime;
};

}  // namespace engine
