// Building the frame's quads: batching by texture, fills, rounded edges, group fades, text passes.
#include <algorithm>

#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/ui_fixture.h"

using engine::Image;
using engine::UiDrawList;
using engine::UiShape;

namespace {

// Builds draw lists without a graphics device and reads back the vertices, indices and commands.
// The canvas tests set up images, groups and text, call CanvasRenderer::Build with this screen
// size, then look up quads by their place in drawing order, four vertices to a quad. At this size
// one canvas unit is one pixel, so the expected edges follow directly from the layout numbers.
// Building again into the same list replaces its contents, which lets a test change one property
// and compare.
constexpr glm::vec2 kScreen{1080, 1920};

// Starts inside out, so the first vertex sets both corners.
struct Bounds {
    glm::vec2 min{1e9f}, max{-1e9f};
};

// Quad n owns vertices 4n to 4n + 3, so quad 2 reads 8 to 11. The quad has to exist in the list.
Bounds QuadBounds(const UiDrawList& list, size_t quad) {
    Bounds b;
    for (size_t i = quad * 4; i < quad * 4 + 4; ++i) {
        b.min = glm::min(b.min, list.Vertices()[i].position);
        b.max = glm::max(b.max, list.Vertices()[i].position);
    }
    return b;
}

// The shape is stored as a number in the vertices, and the first one of the quad is read for the
// whole.
UiShape ShapeOf(const UiDrawList& list, size_t quad) {
    return static_cast<UiShape>(static_cast<int>(list.Vertices()[quad * 4].shape));
}

}  // namespace

// The first quad opens a draw with no texture, the second gives that draw texture a, and the third
// and fourth join it. The change to b then forces a second draw. Four quads of 6 indices put its
// start at 24, and its first vertex is 4 x 4 = 16.
TEST(UiDrawList, QuadsWithoutTextureJoinTheOpenDrawAndTexturesSplitDraws) {
    engine::UiTexture a, b;
    UiDrawList list;
    // Empty vertices will do, since batching looks at the shape and the texture.
    const std::array<engine::UiVertex, 4> quad{};
    list.AddQuad(quad, UiShape::Solid, nullptr);
    list.AddQuad(quad, UiShape::Field, &a);
    list.AddQuad(quad, UiShape::RoundedRect, &b);  // samples nothing, so its texture does not matter
    list.AddQuad(quad, UiShape::Field, &a);
    list.AddQuad(quad, UiShape::Field, &b);
    ASSERT_EQ(list.Commands().size(), 2u);
    EXPECT_EQ(list.Commands()[0].texture, &a);
    EXPECT_EQ(list.Commands()[0].indexCount, 24u);
    EXPECT_EQ(list.Commands()[1].texture, &b);
    EXPECT_EQ(list.Commands()[1].firstIndex, 24u);
    EXPECT_EQ(list.Indices()[24], 16u);
    list.Clear();
    EXPECT_TRUE(list.Commands().empty());
}

// Cutting must shorten the drawn quad without squeezing what it shows. For a rounded shape the
// parameters stay those of the full one, and for an icon the texture coordinates are cut in the
// same proportion as the quad.
TEST_F(UiTest, FillAmountCutsTheShapeAndItsTextureTogether) {
    auto& root = MakeCanvas()->gameObject();
    auto* bar = Element<Image>(root, {0.5f, 0.5f}, {0, 0}, {400, 100}, "Bar");
    bar->type = Image::Type::RoundedRect;
    bar->radius = 50.0f;
    bar->fillAmount = 0.25f;
    auto* icon = Element<Image>(root, {0.5f, 0.5f}, {0, 300}, {100, 100}, "Icon");
    icon->type = Image::Type::Icon;
    icon->icon = 0xF005;  // a star
    icon->fillMethod = Image::FillMethod::Vertical;

    UiDrawList list;
    engine::CanvasRenderer::Build(kScreen, list);
    ASSERT_EQ(list.QuadCount(), 2u);
    // The icon was added after the bar, so it is quad 1 and owns vertices 4 to 7.
    const Bounds full = QuadBounds(list, 1);
    // Vertices 4 and 6 are the quad's first and third, two opposite corners, so between them they
    // give both ends of v.
    const auto fullUv = std::minmax({list.Vertices()[4].uv.y, list.Vertices()[6].uv.y});

    icon->fillAmount = 0.5f;
    engine::CanvasRenderer::Build(kScreen, list);
    ASSERT_EQ(list.QuadCount(), 2u);
    // The bar keeps its whole shape (the same half size and radius) but stops a quarter along.
    EXPECT_EQ(ShapeOf(list, 0), UiShape::RoundedRect);
    const Bounds cut = QuadBounds(list, 0);
    // The bar runs from 340 to 740, and a quarter of its 400 units ends at 440.
    EXPECT_NEAR(cut.max.x, 340.0f + 100.0f, 1e-3f);
    // The uncut side reaches a little past the shape's edge at 340.
    EXPECT_LT(cut.min.x, 340.0f);
    EXPECT_NEAR(list.Vertices()[0].params.x, 200.0f, 1e-3f);
    EXPECT_NEAR(list.Vertices()[0].params.z, 50.0f, 1e-3f);
    // The icon's lower half stays, and with it the lower half of its field in the atlas.
    const Bounds half = QuadBounds(list, 1);
    const float cutAt = 960.0f + 300.0f;
    // The icon's box is centred at 1260 and the cut falls there. The star's quad need not fill the
    // box, so its top is the lower of the cut and its own edge.
    EXPECT_NEAR(half.max.y, std::min(full.max.y, cutAt), 1e-3f);
    EXPECT_NEAR(half.min.y, full.min.y, 1e-3f);
    // Measured from the drawn quads for the same reason: the share of the star that remains need
    // not be exactly the fill amount.
    const float shownShare = (half.max.y - half.min.y) / (full.max.y - full.min.y);
    const auto halfUv = std::minmax({list.Vertices()[4].uv.y, list.Vertices()[6].uv.y});
    EXPECT_NEAR(halfUv.second, fullUv.second, 1e-6f) << "v runs down: the bottom keeps its v";
    EXPECT_NEAR((halfUv.second - halfUv.first) / (fullUv.second - fullUv.first), shownShare, 1e-4f);

    // A bar filled to nothing leaves no empty quad behind, so the one that remains is the icon.
    bar->fillAmount = 0.0f;
    engine::CanvasRenderer::Build(kScreen, list);
    EXPECT_EQ(list.QuadCount(), 1u);
}

TEST_F(UiTest, DegenerateShapesDrawNothing) {
    auto& root = MakeCanvas()->gameObject();
    auto* squeezed = Element<Image>(root, {0.5f, 0.5f}, {0, 0}, {100, 100});
    // The width becomes 1080 - 2 x 2000 = -2920. A negative size has to be dropped, not drawn
    // turned inside out.
    squeezed->gameObject().GetComponent<engine::RectTransform>()->Stretch(2000.0f);  // margins past the middle
    squeezed->type = Image::Type::RoundedRect;
    squeezed->radius = 40.0f;
    // No width at all, though the height is normal.
    auto* flat = Element<Image>(root, {0.5f, 0.5f}, {0, 0}, {0, 100});
    flat->type = Image::Type::Sprite;
    flat->sprite = 0;
    // The text is not empty, but at a font size of zero its glyph has no area.
    auto* mute = Element<engine::Text>(root, {0.5f, 0.5f}, {0, 0}, {100, 100});
    mute->text = "0";
    mute->fontSize = 0.0f;
    UiDrawList list;
    engine::CanvasRenderer::Build(kScreen, list);
    EXPECT_EQ(list.QuadCount(), 0u);
}

TEST_F(UiTest, GroupsFadeVertexColoursAndHiddenGroupsDrawNothing) {
    auto& root = MakeCanvas()->gameObject();
    auto* group = Element<engine::CanvasGroup>(root, {0.5f, 0.5f}, {0, 0}, {400, 400}, "Group");
    auto* image = Element<Image>(group->gameObject(), {0.5f, 0.5f}, {0, 0}, {100, 100});
    image->color = {1.0f, 0.5f, 0.0f, 0.8f};
    group->alpha = 0.5f;
    UiDrawList list;
    engine::CanvasRenderer::Build(kScreen, list);
    ASSERT_EQ(list.QuadCount(), 1u);
    // The group fades alpha and leaves the colour channels alone: 0.8 x 0.5 = 0.4, which is 102 of
    // 255. The green value of 0.5 is 127.5 and rounds up to 128.
    EXPECT_EQ(list.Vertices()[0].color, (engine::Color32{255, 128, 0, 102}));
    // At zero the image is left out altogether, which saves an invisible quad.
    group->alpha = 0.0f;
    engine::CanvasRenderer::Build(kScreen, list);
    EXPECT_EQ(list.QuadCount(), 0u);
}

// The passes lie one after another in the list: quads 0 to 2 are the shadow, 3 and 4 the outline,
// 5 to 7 the fill. The sprite leads its passes and has no outline, so the first digit is quad 1, 3
// and 6.
TEST_F(UiTest, TextDrawsShadowThenOutlineThenFillWithSpritesInOneDraw) {
    auto& root = MakeCanvas()->gameObject();
    auto* label = Element<engine::Text>(root, {0.5f, 0.5f}, {0, 0}, {600, 120});
    label->text = "<sprite=0>12";
    label->fontSize = 80.0f;
    label->outlineWidth = 6.0f;
    label->outlineColor = {0.1f, 0.1f, 0.2f, 1.0f};
    label->shadowColor = {0.0f, 0.0f, 0.0f, 0.5f};
    label->shadowOffset = {0.0f, -8.0f};
    UiDrawList list;
    engine::CanvasRenderer::Build(kScreen, list);
    // Shadow: sprite silhouette and two digits; outline: two digits; fill: sprite and digits.
    ASSERT_EQ(list.QuadCount(), 3u + 2u + 3u);
    // The disc samples no texture and the digits share one, so nothing splits the draw.
    EXPECT_EQ(list.Commands().size(), 1u);
    // For glyph quads params.x is the field value at which the edge is drawn: 0.5 is the glyph's
    // own outline, and lower values lie further out.
    const float shadowEdge = list.Vertices()[4].params.x;
    const float outlineEdge = list.Vertices()[3 * 4].params.x;
    const float fillEdge = list.Vertices()[7 * 4].params.x;
    EXPECT_EQ(ShapeOf(list, 1), UiShape::Field);
    EXPECT_NEAR(fillEdge, 0.5f, 1e-6f);
    EXPECT_LT(outlineEdge, fillEdge) << "the outline reaches beyond the glyph";
    EXPECT_NEAR(shadowEdge, outlineEdge, 1e-6f) << "the shadow is of the outlined text";
    EXPECT_GT(list.Vertices()[4].params.y, 0.0f) << "and soft";
    EXPECT_EQ(list.Vertices()[3 * 4].color, (engine::Color32{26, 26, 51, 255}));
    // Quads 1 and 6 are the same digit in shadow and fill, so they differ by the shadow offset of
    // 8 downwards.
    EXPECT_NEAR(QuadBounds(list, 1).min.y, QuadBounds(list, 6).min.y - 8.0f, 1e-3f);
    EXPECT_EQ(ShapeOf(list, 5), UiShape::RoundedRect) << "the coin's disc in the fill pass";
    // The sprite brings its own colour, which the label here does not set.
    EXPECT_EQ(list.Vertices()[5 * 4].color, (engine::Color32{250, 190, 30, 255}));
}
