// One layout walk of the element's canvas, keeping the node that is the element.
#include "engine/ui/ui_screen_rect.h"

#include <glm/glm.hpp>

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_walker.h"

namespace engine {

std::optional<UiRect> ScreenRectOf(const GameObject& element) {
    if (!element.ActiveInHierarchy()) return std::nullopt;
    Canvas* root = nullptr;
    for (const Transform* t = &element.transform(); t; t = t->Parent()) {
        if (auto* canvas = t->gameObject().GetComponent<Canvas>(); canvas && canvas->Enabled()) root = canvas;
    }
    if (!root) return std::nullopt;
    std::optional<UiRect> found;
    WalkCanvas(*root, root->ScreenSize(), [&](const UiNode& node) {
        if (node.object != &element) return;
        const glm::vec2 a = node.ToScreen(node.rect.min);
        const glm::vec2 b = node.ToScreen(node.rect.max);
        found = UiRect{glm::min(a, b), glm::max(a, b)};
    });
    return found;
}

}  // namespace engine
