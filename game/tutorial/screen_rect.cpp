// Lays out the element's own canvas and reads the element's corners on screen.
#include "game/tutorial/screen_rect.h"

#include <algorithm>

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_walker.h"

namespace {

// Finds the area an element covers on screen by climbing to its outermost canvas, walking that
// canvas at the current screen size and converting the matching node's corners. Nothing is cached,
// so each call walks the canvas again.
engine::Canvas* RootCanvasOf(const engine::GameObject& element) {
    engine::Canvas* root = nullptr;
    for (const engine::Transform* at = &element.transform(); at; at = at->Parent()) {
        if (auto* canvas = at->gameObject().GetComponent<engine::Canvas>()) root = canvas;
    }
    return root;
}

}  // namespace

std::optional<engine::UiRect> ScreenRect::Of(const engine::GameObject& element) {
    engine::Canvas* canvas = RootCanvasOf(element);
    if (!canvas || !element.ActiveInHierarchy()) return std::nullopt;
    std::optional<engine::UiRect> found;
    engine::WalkCanvas(*canvas, canvas->ScreenSize(), [&](const engine::UiNode& node) {
        if (node.object != &element) return;
        const glm::vec2 a = node.ToScreen(node.rect.min), b = node.ToScreen(node.rect.max);
        // Conversion can swap the corners, as a half turn does, so they are sorted again on each
        // axis.
        found = engine::UiRect{glm::min(a, b), glm::max(a, b)};
    });
    return found;
}
