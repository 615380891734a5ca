// Labels in three passes over one layout: shadow, outline, fill.
#include "engine/ui/text.h"

#include <algorithm>

#include "engine/ui/ui_fonts.h"
#include "engine/ui/ui_sprites.h"

namespace engine {

namespace {

// An outline wider than this share of the size would run out of the baked field.
constexpr float kMaxOutline = 0.8f * GlyphAtlas::kSpread / GlyphAtlas::kBakeSize;

}  // namespace

// The label's own wrap setting applies here, while PreferredSize goes through LayoutWith with
// wrapping off.
TextLayoutResult Text::Layout(glm::vec2 rectSize) const {
    return LayoutWith(rectSize, wrap);
}

// The caller must have checked that preferred_ holds a value, as PreferredSize does. Colours,
// outline, shadow and wrap are not compared, because the preferred size does not depend on them.
bool Text::PreferredHolds() const {
    const Preferred& p = *preferred_;
    return p.text == text && p.fontSize == fontSize && p.lineSpacing == lineSpacing && p.horizontal == horizontal &&
           p.vertical == vertical && p.fonts == UiFonts::Generation() && p.sprites == UiSprites::Generation();
}

// Bars size themselves to their labels every frame; the labels change far less often.
glm::vec2 Text::PreferredSize() const {
    if (preferred_ && PreferredHolds()) return preferred_->size;
    // An empty rectangle is enough here: with wrapping off its width breaks no lines, and
    // otherwise it only shifts where characters land, not the size of the block.
    const glm::vec2 size = LayoutWith(glm::vec2(0.0f), false).size;
    preferred_ = Preferred{text, fontSize, lineSpacing, horizontal, vertical, UiFonts::Generation(), UiSprites::Generation(), size};
    return size;
}

TextLayoutResult Text::LayoutWith(glm::vec2 rectSize, bool wrapLines) const {
    GlyphAtlas* atlas = UiFonts::Atlas();
    if (!atlas || fontSize <= 0.0f) return {};
    TextSettings settings;
    settings.fontSize = fontSize;
    settings.horizontal = horizontal;
    settings.vertical = vertical;
    settings.wrap = wrapLines;
    settings.lineSpacing = lineSpacing;
    settings.face = UiFonts::kTextFace;
    // Whether a tag becomes a sprite or stays literal text depends on the sprite table at this
    // moment, so the cached size also records the sprites' generation.
    const auto items = ParseRichText(text, [](int index) { return UiSprites::Get(index) != nullptr; });
    return LayoutText(*atlas, items, settings, rectSize);
}

void Text::Populate(UiPainter& painter, const UiNode& node) {
    if (!UiFonts::Atlas() || text.empty() || fontSize <= 0.0f) return;
    // Every pass below draws from this one layout, so shadow, outline and fill line up glyph for
    // glyph.
    const TextLayoutResult layout = Layout(node.rect.Size());
    // The width becomes a share of the font size, as glyph boxes are: 2 units at size 48 give
    // about 0.042.
    const float outline = std::min(outlineWidth / fontSize, kMaxOutline);
    const float outlinedEdge = GlyphAtlas::EdgeValue(std::max(outline, 0.0f));
    if (shadowColor.w > 0.0f) {
        // Field expects softness in field values, so the canvas units are divided by the font size
        // before the conversion.
        const float soft = GlyphAtlas::ValueSpan(shadowSoftness / fontSize) * 0.5f;
        Color shade = shadowColor;
        // The shadow fades with the text: a shadow alpha of 0.6 under a text alpha of 0.5 draws at
        // 0.3.
        shade.w *= color.w;
        Pass(painter, node, layout, shadowOffset, outlinedEdge, soft, shade, true, true);
    }
    if (outline > 0.0f && outlineColor.w > 0.0f) {
        Color ring = outlineColor;
        ring.w *= color.w;
        // Sprites are left out of the ring pass; the fill pass draws them, and a translucent one
        // drawn in both would come out too dense.
        Pass(painter, node, layout, glm::vec2(0.0f), outlinedEdge, 0.0f, ring, false, false);
    }
    // The fill comes last so that it covers the inner part of the outline and shadow quads.
    Pass(painter, node, layout, glm::vec2(0.0f), 0.5f, 0.0f, color, true, false);
}

void Text::Pass(UiPainter& painter, const UiNode& node, const TextLayoutResult& layout, glm::vec2 offset,
                float edge, float softness, const Color& tint, bool sprites, bool silhouettes) const {
    GlyphAtlas& atlas = *UiFonts::Atlas();
    const glm::vec2 origin = node.rect.min + offset;
    // White keeps a sprite's own colours and passes on only the alpha of the tint.
    const Color fade{1.0f, 1.0f, 1.0f, tint.w};
    for (const PlacedChar& c : layout.chars) {
        const UiRect box = c.box.Translated(origin);
        if (c.glyph) {
            painter.Field(box, atlas.Uv(*c.glyph), edge, softness, tint, atlas.Texture());
        } else if (c.sprite && sprites) {
            // The softness parameter is in field values and suits glyphs only; sprites take theirs
            // in canvas units, hence the member itself.
            const float blur = silhouettes ? shadowSoftness : 0.0f;
            painter.Sprite(&atlas, UiFonts::kIconFace, *c.sprite, box, fade, blur, silhouettes ? &tint : nullptr);
        }
    }
}

}  // namespace engine
