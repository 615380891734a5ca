// The interface drawn over a rendered frame in an offscreen window, checked by colour regions.
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/platform/sdl2/sdl_platform.h"
#include "engine/render/camera.h"
#include "engine/render/gl/gl_renderer.h"
#include "engine/render/gl/ui_gl_renderer.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_fonts.h"
#include "engine/ui/ui_sprites.h"
#include "tests/engine/render/gl/offscreen_gl.h"

using engine::Color32;
using engine::Image;

namespace {

// Draws a camera's sky and a canvas of interface elements through a real GL context, then judges
// the picture by sampling colours. SetUp opens the offscreen window, loads the fonts, puts a gold
// coin at sprite index 0 and makes the camera and canvas. A test adds elements in canvas units,
// calls Frame() to draw and copy the picture, and then reads points of that copy through At().
// Changes to elements show in pixels_ after the next Frame().
constexpr int kWidth = 540;
constexpr int kHeight = 960;
const engine::Color kSky{0.53f, 0.81f, 0.92f, 1.0f};
const Color32 kGold{250, 190, 30, 255};

// Compares red, green and blue but not alpha; the tolerance takes up rounding and blending
// differences between drivers.
bool Near(Color32 a, Color32 b, int tolerance = 6) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

bool White(Color32 p) {
    return p.r > 235 && p.g > 235 && p.b > 235;
}

// The limits sit below the pill's own colour: sky of about (135, 207, 235) under black at alpha
// 0.4 becomes about (81, 124, 141), which does not count as dark, while the outline's (13, 13, 38)
// does.
bool Dark(Color32 p) {
    return p.r < 70 && p.g < 70 && p.b < 90;
}

}  // namespace

class UiGlTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure inside a helper ends the helper alone; this macro also stops SetUp, so
        // nothing below runs without a platform and renderer.
        ASSERT_NO_FATAL_FAILURE(OpenOffscreenGl({.width = kWidth, .height = kHeight}, 256, platform_, renderer_));
        std::string error;
        ui_ = engine::UiGlRenderer::Create(&engine::SdlPlatform::GlProcAddress, platform_->IsGles(), error);
        ASSERT_NE(ui_, nullptr) << error;
        ASSERT_TRUE(engine::UiFonts::Load(engine::UiFonts::DefaultFolder(), error)) << error;
        engine::UiSprite coin;
        // A corner radius of 0.5 on a unit square turns the rounded rectangle into a full circle.
        coin.layers.push_back({engine::UiSprite::Layer::Shape::RoundedRect, {{0, 0}, {1, 1}}, 0.5f, 0, kGold});
        engine::UiSprites::Set(0, coin);

        auto* cam = engine::GameObject::Create("Camera");
        cam->AddComponent<engine::Camera>()->SetBackgroundColor(kSky);
        canvas_ = engine::GameObject::Create("Canvas");
        canvas_->AddComponent<engine::Canvas>();
    }

    void TearDown() override {
        engine::UiSprites::Clear();
        engine::UiFonts::Unload();
        // Both renderers go while platform_ still exists. The members are declared in an order
        // that gives the same result, since platform_ comes before them and is destroyed after
        // them.
        ui_.reset();
        renderer_.reset();
    }

    // Canvas units are two screen pixels here.
    template <class T>
    T* Element(glm::vec2 canvasCenter, glm::vec2 size) {
        auto* go = engine::GameObject::Create("Element", &canvas_->transform());
        // The offset passed is the element's lower left corner: a centre of (540, 1600) with size
        // (800, 200) gives (140, 1500).
        go->AddComponent<engine::RectTransform>()->AnchorAt({0, 0}, canvasCenter - size * 0.5f, size);
        return go->AddComponent<T>();
    }

    // As the game's frame does it: the world, then every canvas over it.
    void Frame() {
        runtime_.Frame(1.0 / 30.0);
        renderer_->Render(kWidth, kHeight);
        // This has to follow the world's Render, and ReadPixels has to follow both, or the copy
        // would lack the interface.
        ui_->Render(kWidth, kHeight);
        int w = 0, h = 0;
        pixels_ = renderer_->ReadPixels(w, h);
    }

    // Screen pixel at a canvas point (canvas y up, image rows from the top).
    Color32 At(float canvasX, float canvasY) const {
        const int x = static_cast<int>(canvasX * 0.5f);
        // Canvas y 1600 is 800 pixels up, which is image row 960 - 1 - 800 = 159. Points must lie
        // within 0 to 1080 across and 0 to 1920 up, with the far edges left out, because the index
        // is not checked.
        const int y = kHeight - 1 - static_cast<int>(canvasY * 0.5f);
        return pixels_[static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)];
    }

    engine::Runtime runtime_;
    std::unique_ptr<engine::SdlPlatform> platform_;
    std::unique_ptr<engine::GlRenderer> renderer_;
    std::unique_ptr<engine::UiGlRenderer> ui_;
    engine::GameObject* canvas_ = nullptr;
    std::vector<Color32> pixels_;
};

TEST_F(UiGlTest, OutlinedTextPillCoinAndFillDrawOverTheFrameInOneCallPerShapeRun) {
    auto* pill = Element<Image>({540, 1600}, {800, 200});
    pill->type = Image::Type::RoundedRect;
    // Half the pill's height of 200, so its ends are half circles.
    pill->radius = 100.0f;
    pill->color = {0.0f, 0.0f, 0.0f, 0.4f};
    auto* label = Element<engine::Text>({540, 1600}, {800, 200});
    label->text = "Level 8";
    label->fontSize = 140.0f;
    label->outlineWidth = 10.0f;
    label->outlineColor = {0.05f, 0.05f, 0.15f, 1.0f};
    label->shadowColor = {0.0f, 0.0f, 0.0f, 0.5f};
    auto* coin = Element<Image>({540, 900}, {300, 300});
    coin->type = Image::Type::Sprite;
    coin->sprite = 0;
    auto* bar = Element<Image>({540, 400}, {800, 60});
    bar->color = {0.9f, 0.1f, 0.1f, 1.0f};
    bar->fillAmount = 0.5f;

    Frame();
    EXPECT_EQ(renderer_->LastFrameErrors(), 0);
    // The pill's rounded rectangle, the label's glyphs, the coin's rounded layers, the solid bar.
    EXPECT_EQ(ui_->LastDrawCalls(), 4);
    const Color32 sky = engine::ToColor32(kSky);

    // White glyph pixels only inside the label's box, and dark outline pixels beside them.
    int white = 0, whiteOutside = 0, dark = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const Color32 p = pixels_[static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)];
            // The label's canvas box, x 140 to 940 and y 1500 to 1700, halved and flipped into
            // image rows 110 to 209.
            const bool inLabel = x >= 70 && x < 470 && y >= 960 - 850 && y < 960 - 750;
            if (White(p)) (inLabel ? white : whiteOutside)++;
            if (Dark(p) && inLabel) ++dark;
        }
    }
    EXPECT_GT(white, 1500);
    EXPECT_EQ(whiteOutside, 0);
    EXPECT_GT(dark, white / 4);

    // The pill darkens the sky inside and leaves its rounded-off corners alone.
    const Color32 inPill = At(180, 1600);
    // Black at alpha 0.4 leaves 0.6 of the sky. The point is 40 units in from the pill's left end,
    // at mid height.
    EXPECT_NEAR(inPill.b, sky.b * 0.6f, 8);
    EXPECT_TRUE(Near(At(150, 1510), sky)) << "the corner is cut round";
    EXPECT_TRUE(Near(At(540, 1800), sky));

    EXPECT_TRUE(Near(At(540, 900), kGold)) << "the coin's middle";
    // The point is 140 units left of and below the coin's centre, about 198 away, so it is inside
    // the 300 unit square but outside the circle of radius 150.
    EXPECT_TRUE(Near(At(400, 760), sky)) << "the coin is round";
    // The bar runs from x 140 to 940, and a fill of 0.5 ends at 540; 300 lies before that end and
    // 800 after it.
    EXPECT_TRUE(Near(At(300, 400), {230, 26, 26, 255})) << "the bar's filled half";
    EXPECT_TRUE(Near(At(800, 400), sky)) << "the bar's empty half";

    // The world renderer's next frame is unharmed by the interface's state.
    label->text = "Level 9";
    Frame();
    EXPECT_EQ(renderer_->LastFrameErrors(), 0);
    EXPECT_TRUE(Near(At(540, 1800), sky));
    EXPECT_TRUE(Near(At(540, 900), kGold));
}
