// Keyed curves: straight lines between keys, flat beyond the ends, and the degenerate curves.
#include "game/economy/keyframe_curve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

// Pins how a curve turns a time into a value: interpolation inside, the end values outside, and a
// defined answer for curves or times that allow no interpolation.
TEST(KeyframeCurve, LinearBetweenKeysAndClampedAtTheEnds) {
    // Time 1.5 is a quarter of the way from 1 to 3, giving 10 + 0.25 * 20 = 15; time 3.5 is
    // halfway down from 30 to 20, giving 25.
    const KeyframeCurve curve{{{1.0f, 10.0f}, {3.0f, 30.0f}, {4.0f, 20.0f}}};
    const struct {
        float time;
        float value;
    } cases[] = {
        {-5.0f, 10.0f}, {1.0f, 10.0f}, {1.5f, 15.0f}, {3.0f, 30.0f},
        {3.5f, 25.0f},  {4.0f, 20.0f}, {9.0f, 20.0f},
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(curve.Evaluate(c.time), c.value) << "at " << c.time;
}

TEST(KeyframeCurve, EmptySingleAndNanTimes) {
    EXPECT_EQ(KeyframeCurve{}.Evaluate(2.0f), 0.0f);
    const KeyframeCurve single{{{2.0f, 7.0f}}};
    EXPECT_EQ(single.Evaluate(0.0f), 7.0f);
    EXPECT_EQ(single.Evaluate(5.0f), 7.0f);
    const KeyframeCurve two{{{0.0f, 1.0f}, {1.0f, 2.0f}}};
    // NaN compares false with everything, so it needs a defined outcome: the first key's value.
    EXPECT_EQ(two.Evaluate(std::numeric_limits<float>::quiet_NaN()), 1.0f);
}
