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

bool UiRaycaster::IsOverInterface(int64_t, glm::vec2 point) {
    const std::vector<Canvas*> canvases = Canvas::RootCanvases();
    if (canvases.empty()) return false;
    return Raycast(point, canvases.front()->ScreenSize()).graphic != nullptr;
}

}  // namespace engine
