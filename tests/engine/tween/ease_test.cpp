// Eases at their fixed points, by name, and keyframed curves.
#include "engine/tween/ease.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/log.h"
#include "engine/tween/animation_curve.h"

namespace engine {
namespace {

// Checks the ease functions and AnimationCurve directly, with no world or clock. One table pairs
// each listed ease with its value at 0.5; the first test walks it to check the start, middle and
// end, and the second walks it again to turn names into eases and back. The curve test then builds
// keyframes as {time, value, tangent, tangent} and samples them between, on and outside the keys.
struct EaseCase {
    Ease ease;
    float atHalf;
};

// The midpoints follow from the formulas: InCubic gives 0.5 cubed = 0.125, and OutCubic mirrors it
// as 1 - 0.125 = 0.875. The in-out eases pass through 0.5 because their halves are symmetric.
// InBack and InElastic are below 0 here since they first swing the wrong way.
const EaseCase kCases[] = {
    {Ease::Linear, 0.5f},
    {Ease::InSine, 1.0f - std::sqrt(0.5f)},
    {Ease::OutSine, std::sqrt(0.5f)},
    {Ease::InOutSine, 0.5f},
    {Ease::InQuad, 0.25f},
    {Ease::OutQuad, 0.75f},
    {Ease::InOutQuad, 0.5f},
    {Ease::InCubic, 0.125f},
    {Ease::OutCubic, 0.875f},
    {Ease::InOutCubic, 0.5f},
    {Ease::InQuart, 0.0625f},
    {Ease::OutQuart, 0.9375f},
    {Ease::InOutQuart, 0.5f},
    {Ease::InQuint, 0.03125f},
    {Ease::OutQuint, 0.96875f},
    {Ease::InOutQuint, 0.5f},
    {Ease::InExpo, 0.03125f},
    {Ease::OutExpo, 0.96875f},
    {Ease::InOutExpo, 0.5f},
    {Ease::InCirc, 1.0f - std::sqrt(0.75f)},
    {Ease::OutCirc, std::sqrt(0.75f)},
    {Ease::InOutCirc, 0.5f},
    {Ease::InBack, -0.0876975f},
    {Ease::OutBack, 1.0876975f},
    {Ease::InOutBack, 0.5f},
    {Ease::InElastic, -0.0156250f},
    {Ease::OutElastic, 1.0156250f},
    {Ease::InOutElastic, 0.5f},
    {Ease::InBounce, 0.234375f},
    {Ease::OutBounce, 0.765625f},
    {Ease::InOutBounce, 0.5f},
};

TEST(EaseTest, EveryEaseRunsFromZeroToOneThroughItsKnownMidpoint) {
    for (const EaseCase& c : kCases) {
        SCOPED_TRACE(std::string(EaseName(c.ease)));
        EXPECT_NEAR(EvaluateEase(c.ease, 0.0f), 0.0f, 1e-6f);
        EXPECT_NEAR(EvaluateEase(c.ease, 1.0f), 1.0f, 1e-6f);
        EXPECT_NEAR(EvaluateEase(c.ease, 0.5f), c.atHalf, 1e-5f);
    }
}

TEST(EaseTest, NamesRoundTripAndUnknownNamesAreLogged) {
    for (const EaseCase& c : kCases) EXPECT_EQ(EaseFromName(EaseName(c.ease)), c.ease);
    // The capture has to exist before the failing lookup, or the error would be logged with
    // nothing recording it.
    LogCapture log;
    EXPECT_FALSE(EaseFromName("Flash").has_value());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Unknown ease name 'Flash'"));
}

TEST(AnimationCurveTest, HermiteBetweenKeysAndFlatOutsideThem) {
    const AnimationCurve flat{{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}};
    EXPECT_FLOAT_EQ(flat.Evaluate(0.5f), 0.5f);
    // Smoothstep at 0.25 is 3 * 0.0625 - 2 * 0.015625 = 0.15625.
    EXPECT_FLOAT_EQ(flat.Evaluate(0.25f), 0.15625f) << "zero tangents give smoothstep";
    EXPECT_FLOAT_EQ(flat.Evaluate(-3.0f), 0.0f);
    EXPECT_FLOAT_EQ(flat.Evaluate(7.0f), 1.0f);

    // The segment is 2 long, so tangents must be scaled by its length. At time 0.5 the keys give
    // 0.3125 and the scaled tangents 0.1875, which makes 0.5; unscaled tangents would give only
    // 0.40625.
    const AnimationCurve straight{{0.0f, 0.0f, 1.0f, 1.0f}, {2.0f, 2.0f, 1.0f, 1.0f}};
    EXPECT_FLOAT_EQ(straight.Evaluate(0.5f), 0.5f)
        << "slope-1 tangents on a slope-1 segment stay straight";

    AnimationCurve hump;
    // Keys go in out of time order, and 0.5 is added twice, so four calls leave three keys and the
    // later value 1 wins over 2.
    hump.AddKey({1.0f, 0.0f, 0.0f, 0.0f});
    hump.AddKey({0.0f, 0.0f, 0.0f, 0.0f});
    hump.AddKey({0.5f, 2.0f, 0.0f, 0.0f});
    hump.AddKey({0.5f, 1.0f, 0.0f, 0.0f});
    ASSERT_EQ(hump.Keys().size(), 3u) << "keys sort by time and a repeated time replaces";
    EXPECT_FLOAT_EQ(hump.Evaluate(0.5f), 1.0f);
    EXPECT_FLOAT_EQ(hump.Evaluate(0.75f), 0.5f);
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(0.3f), 0.0f);
}

}  // namespace
}  // namespace engine
