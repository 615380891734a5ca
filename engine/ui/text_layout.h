// Places the items of a label in its rectangle: lines, word wrap, alignment, inline sprites.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/glyph_atlas.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_sprite.h"

namespace engine {

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };

struct TextSettings {
    // From the lowest descender to the highest ascender, in canvas units.
    float fontSize = 48.0f;
    HorizontalAlignment horizontal = HorizontalAlignment::Center;
    VerticalAlignment vertical = VerticalAlignment::Middle;
    // Breaks lines at spaces to keep within the rectangle's width; a longer word runs over.
    bool wrap = false;
    // Times the font's own line height.
    float lineSpacing = 1.0f;
    int face = 0;
};

struct PlacedChar {
    // From the rectangle's lower-left corner, y up: the glyph's field box or the sprite's box.
    UiRect box;
    // Exactly one of these is set.
    const AtlasGlyph* glyph = nullptr;
    const UiSprite* sprite = nullptr;
    // Which item it shows, and on which line (from 0).
    size_t item = 0;
    int line = 0;
};

struct TextLayoutResult {
    // Visible characters only; spaces and line breaks take room but are not listed.
    std::vector<PlacedChar> chars;
    // The widest line's advance and the height of all lines.
    glm::vec2 size{0.0f};
    int lineCount = 0;
};

// A sprite stands on the baseline a little below it, as tall as capitals with their descent,
// with a small gap either side; these are in font-size units.
inline constexpr float kSpriteBottom = -0.12f;
inline constexpr float kSpriteTop = 0.78f;
inline constexpr float kSpriteGap = 0.06f;

// A character the face lacks shows as '?', or is left out if that is missing too.
TextLayoutResult LayoutText(GlyphAtlas& atlas, const std::vector<TextItem>& items, const TextSettings& settings,
                            glm::vec2 rectSize);

}  // namespace engine
