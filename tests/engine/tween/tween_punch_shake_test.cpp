// Punches and shakes swing about the start value and end exactly on it.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/math3d.h"
#include "engine/tween/tween_wave.h"
#include "tween_fixture.h"

namespace engine {
namespace {

using TweenPunchShakeTest = TweenTest;

// Plays punches and shakes frame by frame, tracking how far they stray from the start value, and
// then checks the return. Most loops stop one frame before the end so that the final frame can be
// checked alone, usually for exact equality. The last test calls ShakeOffset directly with a shape
// and a progress from 0 to 1, without a tween or a world.
TEST_F(TweenPunchShakeTest, PunchScaleWithoutElasticityNeverDipsBelowTheStart) {
    Transform& icon = MakeTransform();
    Tween punch = Tweens::PunchScale(&icon, glm::vec3(0.2f), 0.2f, 0, 0.0f);
    float highest = 1.0f;
    // Five of the six frames in 0.2 s are watched here; the sixth ends the tween on exactly the
    // start scale.
    for (int i = 0; i < 5; ++i) {
        Frame();
        EXPECT_GE(icon.LocalScale().x, 1.0f);
        highest = std::max(highest, icon.LocalScale().x);
    }
    EXPECT_GT(highest, 1.05f);
    Frame();
    EXPECT_FALSE(punch.IsActive());
    EXPECT_EQ(icon.LocalScale(), glm::vec3(1.0f));
}

TEST_F(TweenPunchShakeTest, ElasticPunchSwingsBothWaysAndReturnsToStart) {
    Transform& t = MakeTransform("t", {0.0f, 3.0f, 0.0f});
    Tweens::PunchPosition(&t, {0.0f, 1.0f, 0.0f}, 1.0f, 5, 1.0f).SetEase(Ease::Linear);
    float lowest = 3.0f;
    float highest = 3.0f;
    for (int i = 0; i < 29; ++i) {
        Frame();
        lowest = std::min(lowest, t.LocalPosition().y);
        highest = std::max(highest, t.LocalPosition().y);
    }
    // The punch points up by 1, so dipping more than 0.3 below the start of 3 proves that it
    // swings the other way too.
    EXPECT_LT(lowest, 2.7f);
    EXPECT_GT(highest, 3.5f);
    Frame();
    EXPECT_EQ(t.LocalPosition(), glm::vec3(0.0f, 3.0f, 0.0f));
}

TEST_F(TweenPunchShakeTest, PunchRotationLoopsAroundTheStartRotation) {
    Transform& t = MakeTransform();
    t.SetLocalEulerAngles({0.0f, 20.0f, 0.0f});
    const glm::quat start = t.LocalRotation();
    Tween tween = Tweens::PunchRotation(&t, {0.0f, 60.0f, 0.0f}, 2.0f, 0, 0.0f)
                      .SetEase(Ease::InOutSine)
                      .SetLoops(-1);
    // One second is the middle of the 2 s loop, where the punch is away from the start. The next
    // 30 frames reach the loop's end, where the rotation is back but the endless tween stays
    // active.
    Frames(30);
    EXPECT_FALSE(SameRotation(t.LocalRotation(), start));
    Frames(30);
    EXPECT_TRUE(SameRotation(t.LocalRotation(), start, 1e-3f));
    EXPECT_TRUE(tween.IsActive());
}

TEST_F(TweenPunchShakeTest, ShakeStaysWithinStrengthAndEndsWhereItBegan) {
    Transform& t = MakeTransform("t", {1.0f, 2.0f, 3.0f});
    // Each axis has its own limit, and a strength of 0 must leave y exactly unchanged.
    const glm::vec3 strength(0.5f, 0.0f, 2.0f);
    Tween shake = Tweens::ShakePosition(&t, 1.0f, strength, 10, 90.0f, true).SetEase(Ease::Linear);
    float moved = 0.0f;
    for (int i = 0; i < 29; ++i) {
        Frame();
        const glm::vec3 offset = t.LocalPosition() - glm::vec3(1.0f, 2.0f, 3.0f);
        EXPECT_LE(std::abs(offset.x), strength.x + 1e-5f);
        EXPECT_EQ(offset.y, 0.0f);
        EXPECT_LE(std::abs(offset.z), strength.z + 1e-5f);
        moved = std::max(moved, glm::length(offset));
    }
    // Without a least movement, a shake that did nothing would pass the limits above.
    EXPECT_GT(moved, 0.3f);
    Frame();
    EXPECT_FALSE(shake.IsActive());
    EXPECT_EQ(t.LocalPosition(), glm::vec3(1.0f, 2.0f, 3.0f));

    const glm::quat start = t.LocalRotation();
    Tweens::ShakeRotation(&t, 0.5f, glm::vec3(0.0f, 0.0f, 10.0f), 5, 50.0f, true);
    Frames(7);
    // The tight tolerance accepts only about 0.16 degrees, so even a small tilt counts as moved;
    // the default would hide up to about 1.6 degrees.
    EXPECT_FALSE(SameRotation(t.LocalRotation(), start, 1e-6f));
    Frames(8);
    EXPECT_TRUE(SameRotation(t.LocalRotation(), start, 1e-6f));
}

TEST(TweenWaveTest, ShakeFadesOutAndIsTheSameForTheSameSeed) {
    ShakeShape shape;
    shape.strength = glm::vec3(1.0f);
    shape.duration = 2.0f;
    shape.vibrato = 10.0f;
    shape.randomness = 180.0f;
    shape.seed = 99;
    float early = 0.0f;
    float late = 0.0f;
    for (int i = 1; i < 100; ++i) {
        const float p = i / 100.0f;
        const float size = glm::length(ShakeOffset(shape, p));
        // Comparing the largest size in each stretch and not single samples keeps a moment where
        // the shake passes near zero from deciding the result.
        if (p < 0.3f) early = std::max(early, size);
        if (p > 0.8f) late = std::max(late, size);
        EXPECT_EQ(ShakeOffset(shape, p), ShakeOffset(shape, p));
    }
    EXPECT_GT(early, late) << "fade out";
    EXPECT_EQ(ShakeOffset(shape, 0.0f), glm::vec3(0.0f));
    EXPECT_EQ(ShakeOffset(shape, 1.0f), glm::vec3(0.0f));
    ShakeShape other = shape;
    // Only the seed differs, so a different offset shows that the seed shapes the shake.
    other.seed = 100;
    EXPECT_NE(ShakeOffset(shape, 0.33f), ShakeOffset(other, 0.33f));
}

}  // namespace
}  // namespace engine
