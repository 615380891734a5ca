// One element of an interface tree as laid out for a screen: its rectangle, where that lands on
// the screen, and what its groups say.
#pragma once

#include <glm/glm.hpp>

#include "engine/ui/ui_rect.h"

namespace engine {

class GameObject;

struct UiNode {
    GameObject* object = nullptr;
    // In the element's own canvas units.
    UiRect rect;
    // From those units to screen pixels (y up).
    glm::mat3 toScreen{1.0f};
    // Screen pixels per unit, for anti-aliasing widths.
    float pixelScale = 1.0f;
    float alpha = 1.0f;
    bool blocksRaycasts = true;
    bool interactable = true;

    glm::vec2 ToScreen(glm::vec2 local) const { return glm::vec2(toScreen * glm::vec3(local, 1.0f)); }
    glm::vec2 ToLocal(glm::vec2 screen) const { return glm::vec2(glm::inverse(toScreen) * glm::vec3(screen, 1.0f)); }
};

}  // namespace engine
