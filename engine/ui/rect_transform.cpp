// Anchor arithmetic.
#include "engine/ui/rect_transform.h"

namespace engine {

// Places a rectangle inside its parent's from anchors, pivot, offset and extra size. AnchorAt and
// Stretch just fill in the fields; RectIn does the arithmetic.
void RectTransform::AnchorAt(glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    anchorMin = anchorMax = pivot = anchor;
    anchoredPosition = position;
    sizeDelta = size;
}

void RectTransform::Stretch(float margin) {
    anchorMin = glm::vec2(0.0f);
    anchorMax = glm::vec2(1.0f);
    pivot = glm::vec2(0.5f);
    anchoredPosition = glm::vec2(0.0f);
    // A margin of 10 in a parent 200 wide gives 200 - 20 = 180, centred.
    sizeDelta = glm::vec2(-2.0f * margin);
}

UiRect RectTransform::RectIn(const UiRect& parent) const {
    const glm::vec2 boxMin = parent.min + parent.Size() * anchorMin;
    const glm::vec2 boxMax = parent.min + parent.Size() * anchorMax;
    const glm::vec2 size = boxMax - boxMin + sizeDelta;
    // In a 200-wide parent, centred anchors and pivot, offset 10 and size 100 put the pivot at 110
    // and the edges at 60 and 160.
    const glm::vec2 at = boxMin + (boxMax - boxMin) * pivot + anchoredPosition;
    const glm::vec2 min = at - size * pivot;
    return {min, min + size};
}

}  // namespace engine
