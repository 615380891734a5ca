// A small picture made of layers (rounded rectangles, discs, icon glyphs) that text can show
// inline as "<sprite=N>" and images can show whole; vector-drawn, so sharp at any size.
#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/ui/ui_rect.h"

namespace engine {

struct UiSprite {
    struct Layer {
        enum class Shape { RoundedRect, Glyph };
        Shape shape = Shape::RoundedRect;
        // In the sprite's box: 0..1 across its width and its height, y up.
        UiRect box{{0.0f, 0.0f}, {1.0f, 1.0f}};
        // A share of the box's shorter side: 0.5 makes a disc or a pill.
        float radius = 0.0f;
        // An icon of the icon face, fitted into the box.
        char32_t codepoint = 0;
        Color32 color;
    };

    // Width over height.
    float aspect = 1.0f;
    std::vector<Layer> layers;
};

}  // namespace engine
