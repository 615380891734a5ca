// A world, a tween manager and a fresh clock for each tween test, with frame stepping.
#pragma once

#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/time/time.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/tweens.h"

namespace engine {

// Gives each tween test its own world and tween manager and lets it step time by hand. SetUp
// resets the shared clock and seeds the random source, so runs repeat; TearDown resets the clock
// again for whatever runs next. Frame must begin the clock's frame before advancing the tweens, so
// that they step by the new frame's time.
inline constexpr float kFrame = 1.0f / 30.0f;

class TweenTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        Random::Seed(1234);
    }
    void TearDown() override { Time::Reset(); }

    void Frame(float seconds = kFrame) {
        Time::BeginFrame(seconds);
        tweens.Advance();
    }
    void Frames(int count, float seconds = kFrame) {
        for (int i = 0; i < count; ++i) Frame(seconds);
    }
    Transform& MakeTransform(const std::string& name = "target",
                             const glm::vec3& position = glm::vec3(0.0f)) {
        Transform& t = GameObject::Create(name)->transform();
        t.SetPosition(position);
        return t;
    }

    // Declared before the manager, so it is destroyed after it.
    World world;
    TweenManager tweens;
};

// Same orientation, whichever sign the quaternions carry.
inline bool SameRotation(const glm::quat& a, const glm::quat& b, float tolerance = 1e-4f) {
    // For unit quaternions the dot product is the cosine of half the angle between them, so the
    // default tolerance accepts about 1.6 degrees of difference.
    return std::abs(std::abs(glm::dot(a, b)) - 1.0f) < tolerance;
}

}  // namespace engine
