// The gradient painted into a texture: orientation, band width, blending modes and building rules.
#include "game/framework/helpers/gradient_texture.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"

namespace {

// Red is opaque and blue is fully transparent, so a blend shows in alpha too: half way between
// them is {0.5, 0, 0.5, 0.5}. A blend that left alpha out would fail the checks below.
const engine::Color kRed{1, 0, 0, 1};
const engine::Color kBlue{0, 0, 1, 0};

void ExpectNear(const engine::Color& actual, const engine::Color& expected, const char* where) {
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-5f) << where << " component " << i;
}

class Gradient : public ::testing::Test {
protected:
    // Fields are set while Awake waits, as when a scene is built.
    GradientTexture* Make(glm::ivec2 size, GradientTexture::Orientation orientation, float rate,
                          GradientTexture::ColorLerp lerp = GradientTexture::ColorLerp::RGBLerp) {
        // Awake is held back until ResumeAwake, so the component builds its first texture from the
        // values set below and not from its defaults.
        engine::World::Current().SuspendAwake();
        auto* g = engine::GameObject::Create("backdrop")->AddComponent<GradientTexture>();
        g->dimensions = size;
        g->material = material;
        g->orientation = orientation;
        g->gradientWidthRate = rate;
        g->colorLerp = lerp;
        g->Color1 = kRed;
        g->Color2 = kBlue;
        // The build happens here, which is why tests can read generatedTexture and textureColors
        // straight after Make.
        engine::World::Current().ResumeAwake();
        return g;
    }
    // textureColors is one flat list, row after row, with y 0 as the bottom row. Reading it gives
    // the float colours, which allow a far tighter tolerance than the Color32 pixels of the
    // texture.
    engine::Color At(const GradientTexture* g, int x, int y) const {
        return g->textureColors[static_cast<size_t>(g->IndexOf(x, y))];
    }

    // Declared before the material, so it is built first and destroyed last.
    engine::Runtime runtime;
    std::shared_ptr<engine::Material> material = std::make_shared<engine::Material>();
};

}  // namespace

TEST_F(Gradient, BuiltOnCreationAndGivenToTheMaterial) {
    GradientTexture* g = Make({3, 5}, GradientTexture::Orientation::Portrait, 0);
    ASSERT_TRUE(g->generatedTexture);
    EXPECT_EQ(material->MainTexture(), g->generatedTexture);
    EXPECT_EQ(g->generatedTexture->Width(), 3);
    EXPECT_EQ(g->generatedTexture->Height(), 5);
    EXPECT_GT(g->generatedTexture->Version(), 1u);
    // In portrait the gradient starts with Color1 in the top row, y 4 of 5, and ends with Color2
    // at y 0.
    EXPECT_EQ(g->generatedTexture->GetPixel(0, 4), engine::ToColor32(kRed));
    EXPECT_EQ(g->generatedTexture->GetPixel(2, 0), engine::ToColor32(kBlue));
}

TEST_F(Gradient, PortraitWithNoBandWidthBlendsOverTheWholeHeight) {
    GradientTexture* g = Make({2, 5}, GradientTexture::Orientation::Portrait, 0);
    ExpectNear(At(g, 0, 4), kRed, "top");
    ExpectNear(At(g, 1, 2), (kRed + kBlue) * 0.5f, "middle");
    ExpectNear(At(g, 0, 3), kRed * 0.75f + kBlue * 0.25f, "upper quarter");
    ExpectNear(At(g, 1, 0), kBlue, "bottom");
}

// A rate of 1 shrinks the blended band to nothing at the middle. Counted from the top, the four
// rows lie at 0, 1/3, 2/3 and 1, so two fall on each side of 0.5 and none lands on the edge
// itself.
TEST_F(Gradient, FullBandWidthIsHalfAndHalf) {
    GradientTexture* g = Make({1, 4}, GradientTexture::Orientation::Portrait, 1);
    ExpectNear(At(g, 0, 3), kRed, "y3");
    ExpectNear(At(g, 0, 2), kRed, "y2");
    ExpectNear(At(g, 0, 1), kBlue, "y1");
    ExpectNear(At(g, 0, 0), kBlue, "y0");
}

// The five columns lie at 0, 0.25, 0.5, 0.75 and 1. A rate of 0.5 leaves a band from 0.25 to 0.75,
// so x1 and x3 sit on its ends and are already solid, and only x2 is mixed.
TEST_F(Gradient, LandscapeNarrowsTheBandAroundTheMiddle) {
    GradientTexture* g = Make({5, 1}, GradientTexture::Orientation::Landscape, 0.5f);
    ExpectNear(At(g, 0, 0), kRed, "x0");
    ExpectNear(At(g, 1, 0), kRed, "x1 at the band's start");
    ExpectNear(At(g, 2, 0), (kRed + kBlue) * 0.5f, "x2");
    ExpectNear(At(g, 3, 0), kBlue, "x3 at the band's end");
    ExpectNear(At(g, 4, 0), kBlue, "x4");
}

// Red has hue 0 and blue 240 degrees. The short way round passes 300, which is magenta, where the
// long way would give green at 120. Alpha is blended as usual, from 1 to 0.
TEST_F(Gradient, HsvBlendGoesRoundTheColourCircle) {
    GradientTexture* g = Make({3, 1}, GradientTexture::Orientation::Landscape, 0,
                              GradientTexture::ColorLerp::HSVLerp);
    ExpectNear(At(g, 1, 0), {1, 0, 1, 0.5f}, "magenta half way from red to blue");
}

// An unknown blend gives Color1 wherever the pixel lies, while an unknown orientation puts each
// pixel at the start of the gradient, so both paint everything red.
TEST_F(Gradient, UnknownChoicesFallBackToTheFirstColourOrTheStart) {
    GradientTexture* lerp = Make({3, 3}, GradientTexture::Orientation::Portrait, 0,
                                 static_cast<GradientTexture::ColorLerp>(9));
    for (const engine::Color& c : lerp->textureColors) ExpectNear(c, kRed, "unknown blend");
    GradientTexture* orientation = Make({3, 3}, static_cast<GradientTexture::Orientation>(9), 0);
    for (const engine::Color& c : orientation->textureColors)
        ExpectNear(c, kRed, "unknown orientation");
}

TEST_F(Gradient, RegenerateAfterFieldsChange) {
    GradientTexture* g = Make({2, 2}, GradientTexture::Orientation::Portrait, 0);
    g->Color1 = kBlue;
    g->RegenerateTexture();
    // The top row shows Color1 and was red before the call, so blue here proves the repaint.
    ExpectNear(At(g, 0, 1), kBlue, "repainted");
    // The colour list still holds 4 entries for 2x2 while 4x3 needs 12. RegenerateTexture only
    // repaints at the built size, so it logs an error until RegenerateDimensions has run.
    g->dimensions = {4, 3};
    engine::LogCapture log;
    g->RegenerateTexture();
    EXPECT_TRUE(log.ContainsSubstring(engine::LogLevel::Error, "call RegenerateDimensions first"));
    g->RegenerateDimensions();
    EXPECT_EQ(g->generatedTexture->Width(), 4);
    EXPECT_EQ(g->textureColors.size(), 12u);
    // The material must be given the texture again after a resize, or it would go on showing the
    // old one.
    EXPECT_EQ(material->MainTexture(), g->generatedTexture);
}

TEST_F(Gradient, NothingIsBuiltWithoutSizeOrMaterial) {
    // Make copies this member into the component, so it has to be cleared before the call.
    material = nullptr;
    GradientTexture* noMaterial = Make({2, 2}, GradientTexture::Orientation::Portrait, 0);
    EXPECT_FALSE(noMaterial->generatedTexture);
    // With a material back in place, the zero width is the only reason left for not building.
    material = std::make_shared<engine::Material>();
    GradientTexture* noSize = Make({0, 2}, GradientTexture::Orientation::Portrait, 0);
    EXPECT_FALSE(noSize->generatedTexture);
    engine::LogCapture log;
    noSize->RegenerateDimensions();
    EXPECT_TRUE(log.Contains(
        engine::LogLevel::Error,
        "GradientTexture on \"backdrop\" needs positive dimensions and a material, got 0x2"));
}

// x is divided by width - 1, and y by height - 1 and then flipped, because portrait starts at the
// top: (2, 1) in 5x3 gives 2/4 and 1 - 1/2. The index is y * width + x, so (3, 2) gives 2 * 5 + 3
// = 13.
TEST_F(Gradient, RateAndIndexOfAPixel) {
    GradientTexture* g = Make({5, 3}, GradientTexture::Orientation::Portrait, 0);
    EXPECT_EQ(g->RateOf(0, 0), glm::vec2(0, 1));
    EXPECT_EQ(g->RateOf(4, 2), glm::vec2(1, 0));
    EXPECT_EQ(g->RateOf(2, 1), glm::vec2(0.5f, 0.5f));
    EXPECT_EQ(g->IndexOf(3, 2), 13);
    // A single column has no length to divide; it sits at the start.
    GradientTexture* column = Make({1, 3}, GradientTexture::Orientation::Landscape, 0);
    EXPECT_EQ(column->RateOf(0, 0).x, 0.0f);
    ExpectNear(At(column, 0, 1), kRed, "single column");
}
