// The element laid out down the chain from its root canvas, without the rest of the tree.
#include "engine/ui/ui_screen_rect.h"

#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_walker.h"

namespace engine {

namespace {

// The climb goes on past the first enabled canvas and each higher one replaces it, so nested
// canvases give the outermost; null when there is none.
Canvas* RootCanvasOf(const GameObject& element) {
    Canvas* root = nullptr;
    for (const Transform* t = &element.transform(); t; t = t->Parent()) {
        if (auto* canvas = t->gameObject().GetComponent<Canvas>(); canvas && canvas->Enabled()) root = canvas;
    }
    return root;
}

}  // namespace

std::optional<UiRect> CanvasRectOf(const GameObject& element) {
    const std::optional<UiRect> screen = ScreenRectOf(element);
    const Canvas* root = RootCanvasOf(element);
    if (!screen || !root) return std::nullopt;
    // Dividing by the scale undoes it: at a factor of 2, an edge at 300 pixels lies at 150 canvas
    // units.
    const float scale = root->ScaleFactor(root->ScreenSize());
    return UiRect{screen->min / scale, screen->max / scale};
}

std::optional<UiRect> ScreenRectOf(const GameObject& element) {
    if (!element.ActiveInHierarchy()) return std::nullopt;
    Canvas* root = RootCanvasOf(element);
    if (!root) return std::nullopt;
    std::vector<GameObject*> chain;
    // The root is the element itself or an ancestor, so the climb meets it before running out of
    // parents; for the root itself the chain stays empty.
    for (const Transform* t = &element.transform(); &t->gameObject() != &root->gameObject(); t = t->Parent()) {
        chain.push_back(&t->gameObject());
    }
    UiNode node = RootNode(*root, root->ScreenSize());
    // Collected from the element upwards, so walked backwards: each node is laid out from its
    // parent's.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) node = ChildNode(**it, node);
    const glm::vec2 a = node.ToScreen(node.rect.min);
    const glm::vec2 b = node.ToScreen(node.rect.max);
    return UiRect{glm::min(a, b), glm::max(a, b)};
}

}  // namespace engine
