// HSV colour types, their conversions and blending, and the RGB colour tweaks.
#include <gtest/gtest.h>

#include <glm/vec3.hpp>

#include "game/framework/helpers/color_hsv.h"
#include "game/framework/helpers/hsv.h"
#include "game/framework/helpers/pello_color_extensions.h"

namespace {

// Compares channel by channel and names the failing index, where a whole-vector comparison would
// need exact equality.
void ExpectNear(const glm::vec4& actual, const glm::vec4& expected) {
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-5f) << "component " << i;
}

}  // namespace

// Hue is a circle, so it wraps: 1.25 becomes 0.25, -0.25 becomes 0.75, and a full turn of 1
// becomes 0. The other channels have real ends and are clamped to [0, 1].
TEST(ColorHSV, FourFloatsWrapHueAndClampTheRest) {
    const ColorHSV c(1.25f, 1.5f, -0.5f, 2.0f);
    EXPECT_FLOAT_EQ(c.hue(), 0.25f);
    EXPECT_FLOAT_EQ(c.saturation(), 1.0f);
    EXPECT_FLOAT_EQ(c.value(), 0.0f);
    EXPECT_FLOAT_EQ(c.alpha(), 1.0f);
    EXPECT_FLOAT_EQ(ColorHSV(-0.25f, 0.0f, 0.0f, 0.0f).hue(), 0.75f);
    EXPECT_FLOAT_EQ(ColorHSV(1.0f, 0.0f, 0.0f, 0.0f).hue(), 0.0f);
}

// Leaving out alpha also changes how hue is treated: 1.25 is clamped to 1 here, whereas the
// four-float form wraps it to 0.25.
TEST(ColorHSV, ThreeFloatsClampHueAndSetFullAlpha) {
    const ColorHSV c(1.25f, 0.5f, 0.5f);
    EXPECT_FLOAT_EQ(c.hue(), 1.0f);
    EXPECT_FLOAT_EQ(c.alpha(), 1.0f);
    EXPECT_FLOAT_EQ(ColorHSV(-0.5f, 0.5f, 0.5f).hue(), 0.0f);
}

// The argument type picks the units, so dropping an f suffix changes the colour. 450 degrees wraps
// to 90, a quarter turn, and 120 percent is clamped to 1.
TEST(ColorHSV, IntegersAreDegreesAndPercent) {
    const ColorHSV c(450, 50, 120, 25);
    EXPECT_FLOAT_EQ(c.hue(), 0.25f);
    EXPECT_FLOAT_EQ(c.saturation(), 0.5f);
    EXPECT_FLOAT_EQ(c.value(), 1.0f);
    EXPECT_FLOAT_EQ(c.alpha(), 0.25f);
    EXPECT_FLOAT_EQ(ColorHSV(180, 100, 100).alpha(), 1.0f);
}

TEST(ColorHSV, SettersKeepTheRanges) {
    ColorHSV c(0.0f, 0.0f, 0.0f, 0.0f);
    c.SetHue(2.5f);
    // Integers passed to the setters are still fractions, not percent: SetValue(3) is clamped to 1
    // and does not become 0.03.
    c.SetSaturation(-1);
    c.SetValue(3);
    c.SetAlpha(0.5f);
    EXPECT_FLOAT_EQ(c.hue(), 0.5f);
    EXPECT_FLOAT_EQ(c.saturation(), 0.0f);
    EXPECT_FLOAT_EQ(c.value(), 1.0f);
    EXPECT_FLOAT_EQ(c.alpha(), 0.5f);
}

TEST(ColorHSV, ConvertsToAndFromRgbWithAlphaKept) {
    // Each pair is an RGB colour with its hue, saturation and value. Grey has no hue and is given
    // 0. Magenta lies a sixth of a turn before red, so its hue wraps from -1/6 to 5/6. The last
    // case has saturation (0.5 - 0.25) / 0.5 = 0.5.
    const std::pair<glm::vec4, glm::vec3> cases[] = {{{1, 0, 0, 1}, {0, 1, 1}},
                                                     {{0, 1, 0, 0.5f}, {1.0f / 3, 1, 1}},
                                                     {{0, 0, 1, 1}, {2.0f / 3, 1, 1}},
                                                     {{1, 1, 0, 1}, {1.0f / 6, 1, 1}},
                                                     {{1, 0, 1, 1}, {5.0f / 6, 1, 1}},
                                                     {{0.5f, 0.5f, 0.5f, 1}, {0, 0, 0.5f}},
                                                     {{0.5f, 0.25f, 0.25f, 0.2f}, {0, 0.5f, 0.5f}}};
    for (const auto& [rgb, hsv] : cases) {
        const ColorHSV c(rgb);
        EXPECT_NEAR(c.hue(), hsv.x, 1e-5f);
        EXPECT_NEAR(c.saturation(), hsv.y, 1e-5f);
        EXPECT_NEAR(c.value(), hsv.z, 1e-5f);
        EXPECT_FLOAT_EQ(c.alpha(), rgb.w);
        // Converting back has to restore the input, alpha included.
        ExpectNear(c.ToRgb(), rgb);
    }
}

TEST(ColorHSV, LerpTakesTheShortWayRoundTheCircle) {
    // From 0.9 to 0.1 the short way is +0.2, so halfway lands on 1 and must wrap to 0; a result
    // just under 1 would fail.
    EXPECT_NEAR(
        ColorHSV::Lerp(ColorHSV(0.9f, 1.0f, 1.0f, 1.0f), ColorHSV(0.1f, 1.0f, 1.0f, 1.0f), 0.5f)
            .hue(),
        0.0f, 1e-5f);
    // Going backwards, a quarter of -0.2 is -0.05, which gives 0.05.
    EXPECT_NEAR(
        ColorHSV::Lerp(ColorHSV(0.1f, 1.0f, 1.0f, 1.0f), ColorHSV(0.9f, 1.0f, 1.0f, 1.0f), 0.25f)
            .hue(),
        0.05f, 1e-5f);
    EXPECT_NEAR(
        ColorHSV::Lerp(ColorHSV(0.2f, 1.0f, 1.0f, 1.0f), ColorHSV(0.4f, 1.0f, 1.0f, 1.0f), 0.5f)
            .hue(),
        0.3f, 1e-5f);
    // A progress of 3 is clamped to 1, so every channel ends on the second colour.
    const ColorHSV mid =
        ColorHSV::Lerp(ColorHSV(0.2f, 0.0f, 0.2f, 0.0f), ColorHSV(0.4f, 1.0f, 0.6f, 1.0f), 3.0f);
    EXPECT_NEAR(mid.hue(), 0.4f, 1e-5f);
    EXPECT_FLOAT_EQ(mid.saturation(), 1);
    EXPECT_FLOAT_EQ(mid.value(), 0.6f);
    EXPECT_FLOAT_EQ(mid.alpha(), 1);
    // Red to blue the short way passes magenta, not green.
    const ColorHSV viaRgb = ColorHSV::Lerp(glm::vec4(1, 0, 0, 1), glm::vec4(0, 0, 1, 1), 0.5f);
    // Blue is at 2/3, or -1/3 the short way; half of that is -1/6, which wraps to 5/6.
    EXPECT_NEAR(viaRgb.hue(), 5.0f / 6, 1e-5f);
}

// HSV keeps hue in degrees, and the normalised accessors divide or multiply by 360.
TEST(HSV, DegreesUnclampedAndNormalisedHue) {
    HSV c(120, 1, 1);
    ExpectNear(c.ColorRGB(), {0, 1, 0, 1});
    EXPECT_FLOAT_EQ(c.NormalizedH(), 1.0f / 3);
    c.SetNormalizedH(0.5f);
    EXPECT_FLOAT_EQ(c.H, 180);
    // Value is not limited to 1 here, so a value of 2 gives a red channel of 2.
    ExpectNear(HSV(0, 1, 2).ColorRGB(), {2, 0, 0, 1});
    const HSV fromRgb(glm::vec4(0, 0, 1, 1));
    EXPECT_NEAR(fromRgb.H, 240, 1e-3f);
}

TEST(PelloColorExtensions, AlphaColourAndComparison) {
    EXPECT_EQ(PelloColorExtensions::ChangeAlpha({0.1f, 0.2f, 0.3f, 1}, 0.5f),
              glm::vec4(0.1f, 0.2f, 0.3f, 0.5f));
    // The first colour's alpha survives; the replacement's alpha of 1 is ignored.
    EXPECT_EQ(PelloColorExtensions::ChangeColor({0.1f, 0.2f, 0.3f, 0.4f}, {1, 1, 1, 1}),
              glm::vec4(1, 1, 1, 0.4f));
    // Channels differing by 0.02 pass a tolerance of 0.05 although the alphas are 0 and 1, while
    // 0.1 in blue alone is enough to fail below.
    EXPECT_TRUE(
        PelloColorExtensions::CompareRGB({0.5f, 0.5f, 0.5f, 0}, {0.52f, 0.48f, 0.5f, 1}, 0.05f));
    EXPECT_FALSE(
        PelloColorExtensions::CompareRGB({0.5f, 0.5f, 0.5f, 1}, {0.5f, 0.5f, 0.6f, 1}, 0.05f));
}
