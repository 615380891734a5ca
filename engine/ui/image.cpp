// Image quads; icons and sprites keep their shape, centred in the rectangle.
#include "engine/ui/image.h"

#include <algorithm>
#include <limits>

#include "engine/ui/ui_fonts.h"
#include "engine/ui/ui_sprites.h"

namespace engine {

namespace {

// Turns an image's settings into one painter call for its node. A partial fill first sets a clip
// on the painter, then the type picks the shape, so the same cut applies to all of them. Sprites
// go through Fitted, which shrinks the rectangle to their aspect.
UiRect Fitted(const UiRect& rect, float aspect) {
    if (aspect <= 0.0f) return rect;
    const glm::vec2 size = rect.Size();
    // The tighter side decides: a 200x100 rectangle with aspect 1 gives a centred 100x100, while
    // 100x200 is limited by its width.
    const glm::vec2 fit = size.x > size.y * aspect ? glm::vec2(size.y * aspect, size.y) : glm::vec2(size.x, size.x / aspect);
    return {rect.Center() - fit * 0.5f, rect.Center() + fit * 0.5f};
}

}  // namespace

void Image::Populate(UiPainter& painter, const UiNode& node) {
    const float fill = std::clamp(fillAmount, 0.0f, 1.0f);
    if (fill <= 0.0f) return;
    const UiRect& rect = node.rect;
    if (fill < 1.0f) {
        // Only the far side is cut; the others keep the room their soft edges need.
        UiRect shown{glm::vec2(-std::numeric_limits<float>::max()), glm::vec2(std::numeric_limits<float>::max())};
        // With a left edge at 10, a width of 200 and a fill of 0.25, the cut falls at x = 60.
        if (fillMethod == FillMethod::Horizontal) shown.max.x = rect.min.x + rect.Size().x * fill;
        else shown.max.y = rect.min.y + rect.Size().y * fill;
        painter.SetClip(shown);
    }
    switch (type) {
        case Type::Rectangle: painter.Rectangle(rect, color); break;
        case Type::RoundedRect: painter.RoundedRect(rect, radius, softness, color); break;
        case Type::Icon:
            // With no font atlas the icon draws nothing.
            if (GlyphAtlas* atlas = UiFonts::Atlas()) painter.Icon(*atlas, UiFonts::kIconFace, icon, rect, softness, color);
            break;
        case Type::Sprite:
            if (const UiSprite* s = UiSprites::Get(sprite)) {
                painter.Sprite(UiFonts::Atlas(), UiFonts::kIconFace, *s, Fitted(rect, s->aspect), color);
            }
            break;
    }
}

}  // namespace engine
