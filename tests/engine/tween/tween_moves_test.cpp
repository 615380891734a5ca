// Values the kinds write: absolute, relative, blendable, one-axis, rotation, scale, float, colour.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/math3d.h"
#include "tween_fixture.h"

namespace engine {
namespace {

using TweenMovesTest = TweenTest;

// Checks the values that tweens write to transforms and through accessors, by playing a known
// number of frames and comparing with a result worked out by hand. At 30 frames a second, 15
// frames are half of a one-second tween. Blendable moves add to the position, single-axis moves
// write their own axis, and relative moves count from the value at the start, so several can share
// one transform. Positions that are summed or pass through a parent are compared within a
// tolerance; values a tween sets at its end are often compared exactly.
TEST_F(TweenMovesTest, TwoBlendableMovesOnOneTransformAddUpExactly) {
    // A speed-based horizontal walk with a short height step on top, as a walker climbing a stair.
    const glm::vec3 start(2.0f, 1.0f, -3.0f);
    Transform& t = MakeTransform("walker", start);
    const glm::vec3 walk(3.0f, 0.0f, 4.0f);
    const glm::vec3 step(0.0f, 0.5f, 0.0f);
    // Being speed-based turns the 5 into units per second: the walk is 5 long, from sides 3 and 4,
    // so it takes 1 s.
    Tween horizontal =
        Tweens::BlendableMoveBy(&t, walk, 5.0f).SetSpeedBased().SetEase(Ease::Linear);
    Tween vertical = Tweens::BlendableMoveBy(&t, step, 0.15f);

    for (int frame = 1; frame <= 30; ++frame) {
        Frame();
        const float seconds = frame * kFrame;
        const float walked = std::min(seconds, 1.0f);
        // The vertical tween sets no ease, so this relies on OutQuad being the default. In frame 1
        // the progress is 0.0333 / 0.15 = 0.222, eased to about 0.395, which lifts the walker by
        // about 0.198.
        const float stepped = EvaluateEase(Ease::OutQuad, std::min(seconds / 0.15f, 1.0f));
        const glm::vec3 expected = start + walk * walked + step * stepped;
        ASSERT_NEAR(glm::length(t.Position() - expected), 0.0f, 1e-5f) << "frame " << frame;
    }
    EXPECT_FALSE(horizontal.IsActive());
    EXPECT_FALSE(vertical.IsActive());
    EXPECT_NEAR(glm::length(t.Position() - (start + walk + step)), 0.0f, 1e-5f);
}

TEST_F(TweenMovesTest, BlendableMoveAddsToWhateverElseMovesTheTransform) {
    Transform& t = MakeTransform();
    Tweens::BlendableMoveBy(&t, {2.0f, 0.0f, 0.0f}, 1.0f);
    Frames(15);
    t.SetPosition(t.Position() + glm::vec3(0.0f, 0.0f, 5.0f));  // someone else moves it meanwhile
    // The tween adds only its own change each frame, so the z of 5 stays. Writing start plus
    // offset would pull z back to 0.
    Frames(15);
    EXPECT_NEAR(glm::length(t.Position() - glm::vec3(2.0f, 0.0f, 5.0f)), 0.0f, 1e-5f);
}

TEST_F(TweenMovesTest, SingleAxisMovesLeaveTheOtherAxesToOtherTweens) {
    Transform& t = MakeTransform("t", {1.0f, 2.0f, 3.0f});
    // Only y is written here, so the blendable move is free to take x from 1 to 5 and z from 3 to
    // 1. Its own y share is 0 and does not disturb this move.
    Tweens::MoveY(&t, 10.0f, 0.5f);
    Tweens::BlendableMoveBy(&t, {4.0f, 0.0f, -2.0f}, 1.0f);
    Frames(30);
    EXPECT_NEAR(glm::length(t.Position() - glm::vec3(5.0f, 10.0f, 1.0f)), 0.0f, 1e-5f);
}

TEST_F(TweenMovesTest, RelativeAndLocalMovesWorkInTheParentsSpace) {
    Transform& parent = MakeTransform("parent", {10.0f, 0.0f, 0.0f});
    Transform& child = GameObject::Create("child", &parent)->transform();
    child.SetLocalPosition({1.0f, 1.0f, 1.0f});
    // Relative, so the end is the starting z of 1 plus -1, which is 0. The x move below is
    // absolute and ends at 5 whatever x was.
    Tweens::LocalMoveZ(&child, -1.0f, 0.3f).SetRelative();
    Tweens::LocalMoveX(&child, 5.0f, 0.3f);
    Frames(9);
    EXPECT_NEAR(glm::length(child.LocalPosition() - glm::vec3(5.0f, 1.0f, 0.0f)), 0.0f, 1e-5f);

    Tweens::MoveBy(&parent, {0.0f, 2.0f, 0.0f}, 0.3f);
    Frames(9);
    EXPECT_NEAR(glm::length(parent.Position() - glm::vec3(10.0f, 2.0f, 0.0f)), 0.0f, 1e-5f);
    // The parent is neither turned nor scaled, so the child's world position is the plain sum of
    // (10, 2, 0) and (5, 1, 0).
    EXPECT_NEAR(glm::length(child.Position() - glm::vec3(15.0f, 3.0f, 0.0f)), 0.0f, 1e-5f);
}

TEST_F(TweenMovesTest, WorldMoveOfAChildReachesTheWorldPoint) {
    Transform& parent = MakeTransform("parent", {10.0f, 0.0f, 0.0f});
    // The scale makes the conversion visible: to stand at world (0, 4, 0) the child needs local x
    // = (0 - 10) / 2 = -5 and local y = 4 / 2 = 2.
    parent.SetLocalScale(glm::vec3(2.0f));
    Transform& child = GameObject::Create("child", &parent)->transform();
    Tweens::Move(&child, {0.0f, 4.0f, 0.0f}, 0.2f);
    Frames(6);
    EXPECT_NEAR(glm::length(child.Position() - glm::vec3(0.0f, 4.0f, 0.0f)), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::length(child.LocalPosition() - glm::vec3(-5.0f, 2.0f, 0.0f)), 0.0f, 1e-5f);
}

TEST_F(TweenMovesTest, RotationsShortestRelativeAndWorld) {
    Transform& local = MakeTransform("local");
    Tweens::LocalRotate(&local, {0.0f, 0.0f, 90.0f}, 1.0f).SetEase(Ease::Linear);
    Frames(15);
    EXPECT_TRUE(SameRotation(local.LocalRotation(), Euler({0.0f, 0.0f, 45.0f})));
    Frames(15);
    EXPECT_TRUE(SameRotation(local.LocalRotation(), Euler({0.0f, 0.0f, 90.0f})));

    Transform& spun = MakeTransform("spun");
    spun.SetLocalEulerAngles({0.0f, 30.0f, 0.0f});
    // More than a full turn must be played as given and not cut to the shortest way. Half way is
    // 30 + 200 = 230 degrees, and the end is 430, the same as 70. The shortest way would cover
    // only 40 degrees and stand at 50 by then.
    Tweens::RotateBy(&spun, {0.0f, 400.0f, 0.0f}, 1.0f).SetEase(Ease::Linear);
    Frames(15);
    EXPECT_TRUE(SameRotation(spun.LocalRotation(), Euler({0.0f, 230.0f, 0.0f}), 1e-3f));
    Frames(15);
    EXPECT_TRUE(SameRotation(spun.LocalRotation(), Euler({0.0f, 70.0f, 0.0f}), 1e-3f));

    Transform& parent = MakeTransform("parent");
    parent.SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
    Transform& child = GameObject::Create("child", &parent)->transform();
    // The goal is a world rotation and the parent is turned by 90 degrees, so the child's local
    // rotation has to make up for the parent. The check therefore reads Rotation and not
    // LocalRotation.
    const glm::quat goal = Euler({-65.0f, 0.0f, 0.0f});
    Tweens::Rotate(&child, goal, 0.35f);
    // The 0.35 s last 10.5 frames, so the eleventh is the one that ends the tween.
    Frames(11);
    EXPECT_TRUE(SameRotation(child.Rotation(), goal, 1e-4f));
}

TEST_F(TweenMovesTest, ScaleUniformVectorAndOneAxis) {
    Transform& uniform = MakeTransform("uniform");
    Transform& vector = MakeTransform("vector");
    Transform& onlyY = MakeTransform("onlyY");
    onlyY.SetLocalScale({3.0f, 0.0f, 5.0f});
    Tweens::Scale(&uniform, 0.0f, 0.5f).SetEase(Ease::InBack);
    Tweens::Scale(&vector, glm::vec3(1.0f, 1.0f, 0.1f), 0.3f);
    Tween y = Tweens::ScaleY(&onlyY, 1.0f, 0.25f).SetEase(Ease::OutExpo);
    // After 0.133 of 0.25 s OutExpo is already near 0.98, well past 0.5, while x must still be
    // untouched.
    Frames(4);
    EXPECT_GT(onlyY.LocalScale().y, 0.5f);
    EXPECT_EQ(onlyY.LocalScale().x, 3.0f);
    // Fifteen frames in all reach 0.5 s, the longest of the three durations. InBack swings past
    // its start on the way, but the end value is still exactly 0.
    Frames(11);
    EXPECT_EQ(uniform.LocalScale(), glm::vec3(0.0f));
    EXPECT_EQ(vector.LocalScale(), glm::vec3(1.0f, 1.0f, 0.1f));
    EXPECT_EQ(onlyY.LocalScale(), glm::vec3(3.0f, 1.0f, 5.0f));
    EXPECT_FALSE(y.IsActive());
}

// Stands in for a canvas group or a label: something with a value but no transform.
struct Panel : Object {
    float alpha = 0.0f;
    glm::vec4 color{1.0f, 0.0f, 0.0f, 1.0f};
};

TEST_F(TweenMovesTest, FloatsAndColoursGoThroughTheirAccessors) {
    Panel panel;
    Tween fadeIn =
        Tweens::Float(
            &panel, [&] { return panel.alpha; }, [&](float a) { panel.alpha = a; }, 1.0f, 0.3f)
            .SetEase(Ease::Linear);
    Tween recolour =
        Tweens::Color(
            &panel, [&] { return panel.color; }, [&](const glm::vec4& c) { panel.color = c; },
            {0.0f, 0.0f, 1.0f, 1.0f}, 0.3f)
            .SetEase(Ease::Linear);
    // Three frames are a third of 0.3 s, so alpha has risen to 1/3 and red has fallen from 1 to
    // 2/3.
    Frames(3);
    EXPECT_NEAR(panel.alpha, 1.0f / 3.0f, 1e-5f);
    EXPECT_NEAR(panel.color.x, 2.0f / 3.0f, 1e-5f);
    Frames(6);
    EXPECT_EQ(panel.alpha, 1.0f);
    EXPECT_EQ(panel.color, glm::vec4(0.0f, 0.0f, 1.0f, 1.0f));
    EXPECT_FALSE(fadeIn.IsActive() || recolour.IsActive());

    // A fade changes alpha only, so a colour set meanwhile survives it.
    Tweens::Fade(
        &panel, [&] { return panel.color; }, [&](const glm::vec4& c) { panel.color = c; }, 0.0f,
        0.3f);
    Frame();
    // Green changes after the fade has started. The fade has to read the current colour at each
    // step and replace only alpha; writing back a colour remembered from the start would lose the
    // green.
    panel.color.y = 1.0f;
    Frames(8);
    EXPECT_EQ(panel.color, glm::vec4(0.0f, 1.0f, 1.0f, 0.0f));
}

TEST_F(TweenMovesTest, FloatFromAStartValueWithoutTargetOrGetter) {
    // Starts at -1 to show that the tween takes its start value 0 from the argument and does not
    // depend on what the variable held.
    float offset = -1.0f;
    Tween tween = Tweens::Float(nullptr, 0.0f, 0.2f, 0.32f, [&](float v) {
                      offset = v;
                  }).SetEase(Ease::Linear);
    Frame();
    EXPECT_NEAR(offset, 0.2f * kFrame / 0.32f, 1e-6f);
    // Eleven frames in all pass the 0.32 s duration, which is 9.6 frames long, and the last write
    // is the exact end value.
    Frames(10);
    EXPECT_EQ(offset, 0.2f);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenMovesTest, AccessorTweensWithoutAccessorsAreRefused) {
    LogCapture log;
    // A null target is allowed, as the test above shows, so these are refused for the missing
    // getter and the missing setter. The handles returned are inactive, and the reason goes to the
    // log.
    Tween missing = Tweens::Float(
        nullptr, nullptr, [](float) {}, 1.0f, 1.0f);
    Tween noSetter = Tweens::Color(
        nullptr, [] { return glm::vec4(1.0f); }, nullptr, glm::vec4(0.0f), 1.0f);
    EXPECT_FALSE(missing.IsActive());
    EXPECT_FALSE(noSetter.IsActive());
    EXPECT_TRUE(log.ContainsSubstring(LogLevel::Error, "A float tween needs a getter"));
    EXPECT_TRUE(log.ContainsSubstring(LogLevel::Error, "needs a setter"));
}

TEST_F(TweenMovesTest, CurveEaseShapesTheTween) {
    Transform& t = MakeTransform();
    const AnimationCurve there_and_back{
        {0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}};
    // The curve ends at 0, so the tween completes back at its start; the end value 4 is reached
    // only at the peak, half way through.
    Tweens::MoveX(&t, 4.0f, 1.0f).SetEase(there_and_back);
    Frames(15);
    EXPECT_NEAR(t.Position().x, 4.0f, 1e-4f);
    Frames(15);
    EXPECT_NEAR(t.Position().x, 0.0f, 1e-4f);

    // The keys span 2 s but the tween lasts 1 s. At 0.5 s the curve is read at time 1, giving 0.5
    // and x = 2; reading it at 0.5 without mapping would give 0.156 and x = 0.625.
    const AnimationCurve longer{{0.0f, 0.0f, 0.0f, 0.0f}, {2.0f, 1.0f, 0.0f, 0.0f}};
    Tweens::MoveX(&t, 4.0f, 1.0f).SetEase(longer);
    Frames(15);
    EXPECT_NEAR(t.Position().x, 2.0f, 1e-4f) << "the curve's key range maps onto the duration";
}

}  // namespace
}  // namespace engine
