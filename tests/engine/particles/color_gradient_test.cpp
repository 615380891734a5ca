// Gradient keys blend linearly, hold at the ends, and an empty gradient is white.
#include <gtest/gtest.h>

#include "engine/particles/color_gradient.h"

using engine::Color;
using engine::ColorGradient;

// Evaluates a gradient whose keys are given out of time order, so sorting is tested along with
// blending.
TEST(ColorGradient, BlendsBetweenSortedKeysAndHoldsBeyondThem) {
    ColorGradient g{{1.0f, Color(0.0f, 0.0f, 1.0f, 1.0f)}, {0.0f, Color(1.0f, 0.0f, 0.0f, 1.0f)}};
    g.AddKey({0.5f, Color(0.0f, 1.0f, 0.0f, 1.0f)});
    EXPECT_EQ(g.Evaluate(-1.0f), Color(1.0f, 0.0f, 0.0f, 1.0f));
    // Halfway from red at 0 to green at 0.5.
    EXPECT_EQ(g.Evaluate(0.25f), Color(0.5f, 0.5f, 0.0f, 1.0f));
    EXPECT_EQ(g.Evaluate(0.75f), Color(0.0f, 0.5f, 0.5f, 1.0f));
    EXPECT_EQ(g.Evaluate(2.0f), Color(0.0f, 0.0f, 1.0f, 1.0f));
    // A key at a time already in use adds no fourth entry.
    g.AddKey({0.5f, Color(0.0f)});
    EXPECT_EQ(g.Keys().size(), 3u);
    EXPECT_EQ(ColorGradient().Evaluate(0.3f), Color(1.0f));
}
