// Vector component helpers, random vectors, 2D angles, lines and transform component changes.
#include "game/framework/helpers/pello_vector_extensions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/math3d.h"
#include "engine/core/random.h"
#include "engine/platform/headless_platform.h"
#include "engine/runtime/runtime.h"

using V = PelloVectorExtensions;

namespace {

// Positions pass through a rotated parent in one of the tests, so exact equality would fail on
// rounding.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

}  // namespace

// The name spells the result from left to right, with 0 for a zero. x0y moves the second component
// into z, which lays a 2D point on the ground plane, and the integer overload stays integer.
TEST(PelloVectorExtensions, SwizzlesPickComponentsInOrder) {
    const glm::vec3 v(1, 2, 3);
    EXPECT_EQ(V::xy(v), glm::vec2(1, 2));
    EXPECT_EQ(V::xz(v), glm::vec2(1, 3));
    EXPECT_EQ(V::yz(v), glm::vec2(2, 3));
    EXPECT_EQ(V::zy(v), glm::vec2(3, 2));
    EXPECT_EQ(V::x0z(v), glm::vec3(1, 0, 3));
    EXPECT_EQ(V::xy0(glm::vec2(4, 5)), glm::vec3(4, 5, 0));
    EXPECT_EQ(V::x0y(glm::vec2(4, 5)), glm::vec3(4, 0, 5));
    EXPECT_EQ(V::x0y(glm::ivec2(4, 5)), glm::ivec3(4, 0, 5));
}

TEST(PelloVectorExtensions, ToAngleCoversMinus90To270) {
    // The left half runs from 90 to 270, while the lower right quarter is negative, so {1, -1}
    // gives -45 but {0, -1} gives 270. The zero vector has no direction and yields 180.
    const std::pair<glm::vec2, float> cases[] = {
        {{1, 0}, 0},    {{0, 1}, 90},   {{-1, 0}, 180},  {{0, -1}, 270}, {{1, 1}, 45},
        {{1, -1}, -45}, {{-1, 1}, 135}, {{-1, -1}, 225}, {{0, 0}, 180},  {{5, 0}, 0}};
    for (const auto& [v, degrees] : cases) {
        EXPECT_NEAR(V::ToAngle(v), degrees, 1e-3f) << v.x << "," << v.y;
    }
    // This is the turn from the first vector to the second. The direction of their difference,
    // {-1, 1}, would be 135.
    EXPECT_NEAR(V::AngleTo({1, 0}, {0, 1}), 90, 1e-3f);
}

TEST(PelloVectorExtensions, IsClockwiseTakesTheShortWayRound) {
    // A growing angle counts as clockwise here.
    EXPECT_TRUE(V::IsClockwise(10, 20));
    EXPECT_FALSE(V::IsClockwise(20, 10));
    // From 350 to 10 the short way is +20 and not -340. Extra full turns in the target drop out,
    // as the 10 + 360 * 3 case shows.
    EXPECT_TRUE(V::IsClockwise(350, 10));
    EXPECT_FALSE(V::IsClockwise(10, 350));
    EXPECT_TRUE(V::IsClockwise(350, 10 + 360 * 3));
    // Infinity stays infinite however often 360 is taken off, so it has to end in false and not in
    // an endless loop.
    EXPECT_FALSE(V::IsClockwise(0, std::numeric_limits<float>::infinity()));
}

// A quarter turn takes +x to +y. The cosine of 90 degrees is not exactly 0 in floats, hence the
// tolerance.
TEST(PelloVectorExtensions, RotateIsCounterClockwise) {
    const glm::vec2 r = V::Rotate({1, 0}, 90);
    EXPECT_NEAR(r.x, 0, 1e-6f);
    EXPECT_NEAR(r.y, 1, 1e-6f);
}

TEST(PelloVectorExtensions, LinesThroughSpace) {
    EXPECT_FLOAT_EQ(V::DistanceToLine({3, 4, 0}, {0, 0, 0}, {1, 0, 0}), 4);
    // The last argument is a direction, and its length of 10 must not scale the result: the point
    // is 2 further along x than the line's start, so the answer is 1 + 2 = 3 there.
    ExpectNear(V::NearestPointOnLine({3, 4, 0}, {1, 1, 1}, {10, 0, 0}), {3, 1, 1});
    // A zero direction cannot be normalised, so the line's own point is returned.
    ExpectNear(V::NearestPointOnLine({3, 4, 0}, {1, 1, 1}, {0, 0, 0}), {1, 1, 1});
}

TEST(PelloVectorExtensions, ToIntRoundsHalvesToEvenOrFloors) {
    // Halves go to the even neighbour, so 1.5 and 2.5 both become 2.
    EXPECT_EQ(V::ToInt({1.5f, 2.5f, -1.5f}, true), glm::ivec3(2, 2, -2));
    EXPECT_EQ(V::ToInt({1.4f, 2.6f, -0.4f}, true), glm::ivec3(1, 3, 0));
    // Without rounding the value is floored, so -0.1 becomes -1, where a plain cast would give 0.
    EXPECT_EQ(V::ToInt({1.9f, -0.1f, 3.0f}, false), glm::ivec3(1, -1, 3));
}

TEST(PelloVectorExtensions, ClampAcceptsBoundsInEitherOrder) {
    // The x and y bounds come reversed and the z bounds in order, so each component has to sort
    // its own pair.
    EXPECT_EQ(V::Clamp({5, -5, 0.5f}, {1, 1, 0}, {0, 0, 1}), glm::vec3(1, 0, 0.5f));
    EXPECT_EQ(V::Abs(glm::vec3(-1, 2, -3)), glm::vec3(1, 2, 3));
}

TEST(PelloVectorExtensions, MinMaxLerpWalksTheRangeByIndex) {
    const glm::vec2 range(10, 20);
    EXPECT_FLOAT_EQ(V::MinMaxLerp(range, 0, 5), 10);
    // The share is index / (count - 1), so index 2 of 5 is half way, and an index past the end
    // stays at the maximum.
    EXPECT_FLOAT_EQ(V::MinMaxLerp(range, 2, 5), 15);
    EXPECT_FLOAT_EQ(V::MinMaxLerp(range, 4, 5), 20);
    EXPECT_FLOAT_EQ(V::MinMaxLerp(range, 9, 5), 20);
    // Reversed, the walk starts at the maximum: 20 - 2.5 = 17.5.
    EXPECT_FLOAT_EQ(V::MinMaxLerp(range, 1, 5, true), 17.5f);
    // A short list is spread as if it had minimumTotal entries.
    EXPECT_FLOAT_EQ(V::MinMaxLerp(range, 1, 2, false, 5), 12.5f);
    // One entry would make the divisor 0, so the start of the walk is returned: the minimum, or
    // the maximum when reversed.
    EXPECT_FLOAT_EQ(V::MinMaxLerp(range, 0, 1), 10);
    EXPECT_FLOAT_EQ(V::MinMaxLerp(range, 0, 1, true), 20);
}

TEST(PelloVectorExtensions, RandomVectorsStayInTheirRangesAndFollowTheSeed) {
    engine::Random::Seed(7);
    for (int i = 0; i < 200; ++i) {
        const glm::vec3 a = V::Random0(glm::vec3(1, 2, 3));
        const glm::vec3 b = V::RandomMinus(glm::vec3(1, 2, 3));
        for (int c = 0; c < 3; ++c) {
            EXPECT_GE(a[c], 0.0f);
            // Component c of the limit vector is c + 1, so each axis is held to its own bound.
            EXPECT_LE(a[c], c + 1.0f);
            EXPECT_GE(b[c], -(c + 1.0f));
            EXPECT_LE(b[c], c + 1.0f);
        }
        const float m = V::MinMaxRandom({4, 6});
        EXPECT_GE(m, 4.0f);
        EXPECT_LE(m, 6.0f);
    }
    engine::Random::Seed(11);
    const glm::vec2 first = V::Random0(glm::vec2(1, 1));
    engine::Random::Seed(11);
    // Random0 must draw x first and then y. Two statements fix that order here, which two calls
    // inside one constructor's parentheses would leave open.
    const float x = engine::Random::Range(0.0f, 1.0f);
    const float y = engine::Random::Range(0.0f, 1.0f);
    EXPECT_EQ(first, glm::vec2(x, y));
}

TEST(PelloVectorExtensions, IsNaN) {
    // One NaN component is enough.
    EXPECT_TRUE(V::IsNaN(glm::vec3(0, std::nanf(""), 0)));
    EXPECT_FALSE(V::IsNaN(glm::vec2(0, 1)));
}

TEST(PelloVectorExtensions, ChangeOneComponentOfWorldOrLocalPosition) {
    engine::Runtime runtime;
    engine::GameObject* parent = engine::GameObject::Create("parent");
    parent->transform().SetPosition({10, 0, 0});
    // The turned parent makes the world and local axes differ, so changing one world component
    // moves other local ones. Mixing up the two spaces would show in the checks.
    parent->transform().SetLocalEulerAngles({0, 90, 0});
    engine::GameObject* child = engine::GameObject::Create("child", &parent->transform());
    engine::Transform& t = child->transform();
    t.SetLocalPosition({1, 2, 3});

    // Kept so the check can prove that x and z stay put while y changes.
    const glm::vec3 world = t.Position();
    V::ChangeWorldY(t, 7);
    ExpectNear(t.Position(), {world.x, 7, world.z});
    V::ChangeWorldX(t, -4);
    V::ChangeWorldZ(t, 5);
    ExpectNear(t.Position(), {-4, 7, 5});

    V::ChangeLocalX(t, 0.5f);
    const glm::vec3 local = t.LocalPosition();
    V::ChangeLocalZ(t, 9);
    V::ChangeLocalY(t, -1);
    ExpectNear(t.LocalPosition(), {0.5f, -1, 9});
    EXPECT_FLOAT_EQ(local.x, 0.5f);
}

TEST(PelloVectorExtensions, ScreenCentimetresFollowTheScreenDensity) {
    // 254 dots per inch is 100 per centimetre, so {1, 2} cm adds {100, 200} pixels.
    engine::HeadlessPlatform platform(1080, 1920, 254.0f);
    engine::Platform::SetCurrent(&platform);
    const glm::vec2 moved = V::AddScreenSpaceCm({10, 20}, {1, 2});
    // The platform is a local variable, so it must be unset before the test ends or the global
    // pointer would dangle.
    engine::Platform::SetCurrent(nullptr);
    EXPECT_NEAR(moved.x, 110, 1e-3f);
    EXPECT_NEAR(moved.y, 220, 1e-3f);
    // With no current platform the offset is dropped and the point comes back unchanged.
    EXPECT_EQ(V::AddScreenSpaceCm({10, 20}, {1, 2}), glm::vec2(10, 20));
}
