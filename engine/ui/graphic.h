// Base of everything on a canvas that draws: a colour, whether touches hit it, and its quads.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/color.h"
#include "engine/ui/ui_painter.h"

namespace engine {

class Graphic : public Behaviour {
public:
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    // Whether the hit test sees this element's rectangle.
    bool raycastTarget = true;

    // Appends the element's quads for its laid-out node.
    virtual void Populate(UiPainter& painter, const UiNode& node) = 0;
};

}  // namespace engine
