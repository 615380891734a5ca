// Where an interface element sits in its parent's rectangle: anchors, pivot, position and size.
// The object's Transform still gives the tree, and its local scale and z rotation (about the
// pivot) apply on top, so the usual scale tweens work on interface elements.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/behaviour.h"
#include "engine/ui/ui_rect.h"

namespace engine {

class RectTransform final : public Behaviour {
public:
    // Corners of the anchor box as shares of the parent's rectangle, (0, 0) its lower left.
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    // The point of this rectangle that anchoredPosition places, as a share of its size.
    glm::vec2 pivot{0.5f};
    // From the anchor box's pivot point to this rectangle's pivot, in canvas units.
    glm::vec2 anchoredPosition{0.0f};
    // Size beyond the anchor box: the whole size when both anchors meet.
    glm::vec2 sizeDelta{100.0f};

    // Anchored at one point of the parent (both anchors there), pivot on the same point.
    void AnchorAt(glm::vec2 anchor, glm::vec2 position, glm::vec2 size);
    // Filling the parent, less a margin on every side.
    void Stretch(float margin = 0.0f);

    // This rectangle in the parent's coordinates.
    UiRect RectIn(const UiRect& parent) const;
};

}  // namespace engine
