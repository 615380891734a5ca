// Quads for plain, rounded, distance-field and layered-sprite shapes.
#include "engine/ui/ui_painter.h"

#include <algorithm>

namespace engine {

namespace {

// The anti-aliased edge needs a pixel of room beyond a shape's outline.
constexpr float kEdgePixels = 1.0f;

}  // namespace

UiPainter::UiPainter(UiDrawList& list, const UiNode& node) : list_(list), node_(node) {}

// Corners run counter-clockwise from the lower left, the order AddQuad expects. The node's alpha
// is multiplied in here, so the shape methods need not apply it.
std::array<UiVertex, 4> UiPainter::Corners(const UiRect& box, const Color& color) const {
    const Color32 c = ToColor32(color * glm::vec4(1.0f, 1.0f, 1.0f, node_.alpha));
    std::array<UiVertex, 4> v;
    const glm::vec2 at[4] = {box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}};
    for (int i = 0; i < 4; ++i) {
        v[i].position = node_.ToScreen(at[i]);
        v[i].color = c;
    }
    return v;
}

// Cuts box to the clip and, if given, uv by the same shares. When nothing is left it returns false
// and changes neither.
bool UiPainter::Clip(UiRect& box, UiRect* uv) const {
    const UiRect cut{glm::max(box.min, clip_.min), glm::min(box.max, clip_.max)};
    if (cut.min.x >= cut.max.x || cut.min.y >= cut.max.y) return false;
    if (uv) {
        // Texture v runs downward while y runs up.
        const glm::vec2 size = box.Size();
        // Neither size can be zero here: a cut with positive width and height implies a box with
        // both.
        const glm::vec2 t0 = (cut.min - box.min) / size, t1 = (cut.max - box.min) / size;
        const UiRect full = *uv;
        uv->min.x = full.min.x + (full.max.x - full.min.x) * t0.x;
        uv->max.x = full.min.x + (full.max.x - full.min.x) * t1.x;
        // The lower edge goes with the largest v. With v from 0 to 1 and a fifth cut off the
        // bottom, t0.y is 0.2 and the new maximum is 1 - 0.2 = 0.8.
        uv->max.y = full.max.y + (full.min.y - full.max.y) * t0.y;
        uv->min.y = full.max.y + (full.min.y - full.max.y) * t1.y;
    }
    box = cut;
    return true;
}

void UiPainter::Rectangle(const UiRect& rect, const Color& color) {
    UiRect box = rect;
    if (color.w <= 0.0f || !Clip(box, nullptr)) return;
    list_.AddQuad(Corners(box, color), UiShape::Solid, nullptr);
}

void UiPainter::RoundedRect(const UiRect& rect, float radius, float softness, const Color& color) {
    if (color.w <= 0.0f || rect.Size().x <= 0.0f || rect.Size().y <= 0.0f) return;
    const float px = node_.pixelScale;
    // Even a sharp shape gets an edge one pixel wide, for anti-aliasing.
    const float edge = std::max(softness * px, kEdgePixels);
    // A negative inset grows the quad to hold the outer half of the edge plus a pixel. At 2 pixels
    // per unit a softness of 4 gives an edge of 8, so it grows by (4 + 1) / 2 = 2.5 units.
    UiRect box = rect.Inset(-(edge * 0.5f + kEdgePixels) / px);
    if (!Clip(box, nullptr)) return;
    auto v = Corners(box, color);
    // Taken from the whole rectangle, not the clipped box, so clipping cuts the shape instead of
    // reshaping it.
    const glm::vec2 half = rect.Size() * 0.5f * px;
    // A radius beyond half the shorter side is cut down: 200 on a shape of 40 by 20 pixels becomes
    // 10.
    const float r = std::clamp(radius * px, 0.0f, std::min(half.x, half.y));
    const glm::vec2 at[4] = {box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}};
    for (int i = 0; i < 4; ++i) {
        v[i].uv = (at[i] - rect.Center()) * px;
        v[i].params = {half.x, half.y, r, edge};
    }
    list_.AddQuad(v, UiShape::RoundedRect, nullptr);
}

void UiPainter::Field(const UiRect& box, const UiRect& uv, float edge, float softness, const Color& color,
                      const UiTexture& texture) {
    UiRect cut = box, cutUv = uv;
    if (color.w <= 0.0f || !Clip(cut, &cutUv)) return;
    auto v = Corners(cut, color);
    // Same corner order as Corners, with the y pair swapped because v runs downward.
    const glm::vec2 at[4] = {{cutUv.min.x, cutUv.max.y}, cutUv.max, {cutUv.max.x, cutUv.min.y}, cutUv.min};
    for (int i = 0; i < 4; ++i) {
        v[i].uv = at[i];
        v[i].params = {edge, softness, 0.0f, 0.0f};
    }
    list_.AddQuad(v, UiShape::Field, &texture);
}

bool UiPainter::Icon(GlyphAtlas& atlas, int face, char32_t codepoint, const UiRect& box, float softness,
                     const Color& color) {
    const AtlasGlyph* glyph = atlas.Glyph(face, codepoint);
    // A glyph without ink, such as a space, is reported as not drawn, like one the face lacks.
    if (!glyph || glyph->width == 0) return false;
    // The field's box holds the spread around the ink; fit the ink.
    const UiRect ink = glyph->box.Inset(static_cast<float>(GlyphAtlas::kSpread) / GlyphAtlas::kBakeSize);
    // The floor keeps the divisions below from dividing by zero.
    const glm::vec2 inkSize = glm::max(ink.Size(), glm::vec2(1e-4f));
    // The tighter direction decides, which keeps the proportions: ink of 0.5 by 0.5 in a box of 40
    // by 20 gives min(80, 40) = 40.
    const float size = std::min(box.Size().x / inkSize.x, box.Size().y / inkSize.y);
    const glm::vec2 shift = box.Center() - ink.Center() * size;
    // The quad covers the whole field, so it reaches past the box by the spread, where a soft edge
    // needs room.
    const UiRect quad{glyph->box.min * size + shift, glyph->box.max * size + shift};
    const float aa = softness > 0.0f ? GlyphAtlas::ValueSpan(softness / size) : 0.0f;
    Field(quad, atlas.Uv(*glyph), 0.5f, aa, color, atlas.Texture());
    // True means the glyph exists; Field may still have drawn nothing because of the clip or a
    // transparent colour.
    return true;
}

void UiPainter::Sprite(GlyphAtlas* atlas, int iconFace, const UiSprite& sprite, const UiRect& box, const Color& tint,
                       float softness, const Color* silhouette) {
    for (const UiSprite::Layer& layer : sprite.layers) {
        const glm::vec2 size = box.Size();
        // Layer boxes are shares of the sprite's box, so a sprite scales with it.
        const UiRect at{box.min + layer.box.min * size, box.min + layer.box.max * size};
        // A silhouette colour replaces both the layer's colour and the tint, including the tint's
        // alpha.
        const Color color = silhouette ? *silhouette : ToColor(layer.color) * tint;
        if (layer.shape == UiSprite::Layer::Shape::RoundedRect) {
            const glm::vec2 s = at.Size();
            // The layer's radius is a share of its shorter side, so corners keep their look at any
            // size.
            RoundedRect(at, layer.radius * std::min(s.x, s.y), softness, color);
        } else if (atlas) {
            Icon(*atlas, iconFace, layer.codepoint, at, softness, color);
        }
        if (silhouette) return;
    }
}

}  // namespace engine
