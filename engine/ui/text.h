// A label: UTF-8 text with inline sprites, aligned in its rectangle, with an outline and a soft
// drop shadow so it reads on any background.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/text_layout.h"

namespace engine {

class Text : public Graphic {
public:
    // May hold "<sprite=N>" tags.
    std::string text;
    float fontSize = 48.0f;
    HorizontalAlignment horizontal = HorizontalAlignment::Center;
    VerticalAlignment vertical = VerticalAlignment::Middle;
    bool wrap = false;
    float lineSpacing = 1.0f;

    // Width in canvas units around every glyph; 0 for none. At most about a sixth of the size.
    float outlineWidth = 0.0f;
    Color outlineColor{0.0f, 0.0f, 0.0f, 0.6f};
    // A copy of the outlined text drawn first, offset and blurred; transparent for none.
    Color shadowColor{0.0f, 0.0f, 0.0f, 0.0f};
    glm::vec2 shadowOffset{0.0f, -4.0f};
    float shadowSoftness = 4.0f;

    // Sprites take their own colours; the text colour's alpha fades them with the text.
    void Populate(UiPainter& painter, const UiNode& node) override;

    // Laid out in a rectangle of that size with the shared fonts; empty before they are loaded.
    TextLayoutResult Layout(glm::vec2 rectSize) const;
    // The size the text takes on one line per line break, whatever the rectangle. Laid out again
    // only when the text, its settings, the fonts or the sprites have changed.
    glm::vec2 PreferredSize() const;

private:
    // What the last PreferredSize was worked out from.
    struct Preferred {
        std::string text;
        float fontSize = 0.0f, lineSpacing = 0.0f;
        HorizontalAlignment horizontal = HorizontalAlignment::Center;
        VerticalAlignment vertical = VerticalAlignment::Middle;
        uint64_t fonts = 0, sprites = 0;
        glm::vec2 size{0.0f};
    };
    bool PreferredHolds() const;

    TextLayoutResult LayoutWith(glm::vec2 rectSize, bool wrapLines) const;
    mutable std::optional<Preferred> preferred_;
    void Pass(UiPainter& painter, const UiNode& node, const TextLayoutResult& layout, glm::vec2 offset,
              float edge, float softness, const Color& color, bool sprites, bool silhouettes) const;
};

}  // namespace engine
