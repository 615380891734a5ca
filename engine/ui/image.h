// A filled shape: a rectangle, a rounded rectangle or pill, an icon glyph or a sprite, any of
// them shown only in part by the fill amount.
#pragma once

#include "engine/ui/graphic.h"

namespace engine {

class Image : public Graphic {
public:
    enum class Type { Rectangle, RoundedRect, Icon, Sprite };
    // Which way a partial fill grows: from the left or from the bottom.
    enum class FillMethod { Horizontal, Vertical };

    Type type = Type::Rectangle;
    // RoundedRect: in canvas units; half the height or more makes a pill.
    float radius = 0.0f;
    // RoundedRect and Icon: a blurred edge this wide, in canvas units, for shadows and glows.
    float softness = 0.0f;
    // Icon: a code point of the icon font.
    char32_t icon = 0;
    // Sprite: an index of UiSprites.
    int sprite = -1;
    // 0..1 of the rectangle shown.
    float fillAmount = 1.0f;
    FillMethod fillMethod = FillMethod::Horizontal;

    void Populate(UiPainter& painter, const UiNode& node) override;
};

}  // namespace engine
