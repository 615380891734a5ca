// Turns shapes in an element's canvas units into draw-list quads in screen pixels, cut to an
// optional clip rectangle (how images fill part of themselves).
#pragma once

#include <limits>

#include "engine/core/color.h"
#include "engine/ui/glyph_atlas.h"
#include "engine/ui/ui_draw_list.h"
#include "engine/ui/ui_node.h"
#include "engine/ui/ui_sprite.h"

namespace engine {

class UiPainter {
public:
    UiPainter(UiDrawList& list, const UiNode& node);

    // Everything outside is left out; unbounded by default.
    void SetClip(const UiRect& clip) { clip_ = clip; }

    void Rectangle(const UiRect& rect, const Color& color);
    // radius and softness in canvas units; softness widens the edge into a blur.
    void RoundedRect(const UiRect& rect, float radius, float softness, const Color& color);
    // A distance-field quad: box in canvas units, edge and softness in field values.
    void Field(const UiRect& box, const UiRect& uv, float edge, float softness, const Color& color,
               const UiTexture& texture);
    // An icon of the atlas's face fitted into box, centred, keeping its shape. False when the
    // face lacks it.
    bool Icon(GlyphAtlas& atlas, int face, char32_t codepoint, const UiRect& box, float softness,
              const Color& color);
    // Every layer, or only the first (a sprite's silhouette, for shadows) in the given colour.
    void Sprite(GlyphAtlas* atlas, int iconFace, const UiSprite& sprite, const UiRect& box, const Color& tint,
                float softness = 0.0f, const Color* silhouette = nullptr);

private:
    bool Clip(UiRect& box, UiRect* uv) const;
    std::array<UiVertex, 4> Corners(const UiRect& box, const Color& color) const;

    UiDrawList& list_;
    const UiNode& node_;
    UiRect clip_{glm::vec2(-std::numeric_limits<float>::max()), glm::vec2(std::numeric_limits<float>::max())};
};

}  // namespace engine
