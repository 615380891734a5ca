// Hit testing in reverse draw order: canvases from the highest sort order, elements from the last drawn.
#include "engine/ui/ui_raycaster.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_walker.h"
#include "engine/ui/graphic.h"

namespace engine {

UiHit UiRaycaster::Raycast(glm::vec2 point, glm::vec2 screen) {
    const std::vector<Canvas*> canvases = Canvas::RootCanvases();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        UiHit top;
        WalkCanvas(**canvas, screen, [&](const UiNode& node) {
            if (!node.blocksRaycasts || !node.rect.Contains(node.ToLocal(point))) return;
            for (const auto& component : node.object->Components()) {
                auto* graphic = dynamic_cast<Graphic*>(component.get());
                if (graphic && graphic->Enabled() && graphic->raycastTarget) top = {graphic, node.interactable};
            }
        });
        if (top.graphic) return top;
    }
    return {};
}

namespace {

// A raycast target of the node's own, under the point, as the hit test sees one.
bool HitsOwnTarget(const UiNode& node, glm::vec2 point) {
    if (!node.rect.Contains(node.ToLocal(point))) return false;
    for (const auto& component : node.object->Components()) {
        auto* graphic = dynamic_cast<const Graphic*>(component.get());
        if (graphic && graphic->Enabled() && graphic->raycastTarget) return true;
    }
    return false;
}

}  // namespace

bool UiRaycaster::SubtreeHit(GameObject& object, const UiNode& node, glm::vec2 point) {
    if (!node.blocksRaycasts) return false;
    if (HitsOwnTarget(node, point)) return true;
    for (Transform* child : object.transform().Children()) {
        GameObject& next = child->gameObject();
        if (next.ActiveInHierarchy() && SubtreeHit(next, ChildNode(next, node), point)) return true;
    }
    return false;
}

// The whole hit test answers the same whenever any canvas holds a target under the point.
bool UiRaycaster::IsOverInterface(int64_t, glm::vec2 point) {
    const std::vector<Canvas*> canvases = Canvas::RootCanvases();
    if (canvases.empty()) return false;
    const glm::vec2 screen = canvases.front()->ScreenSize();
    for (Canvas* canvas : canvases) {
        GameObject& object = canvas->gameObject();
        if (object.ActiveInHierarchy() && SubtreeHit(object, RootNode(*canvas, screen), point)) return true;
    }
    return false;
}

}  // namespace engine
