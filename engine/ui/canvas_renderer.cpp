// Walking the canvases and asking each enabled graphic for its quads.
#include "engine/ui/canvas_renderer.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_walker.h"
#include "engine/ui/graphic.h"

namespace engine {

// Refills the draw list by walking the root canvases in sort order and letting the enabled
// graphics of each visited node append quads, so later quads lie on top.
void CanvasRenderer::Build(glm::vec2 screen, UiDrawList& list) {
    list.Clear();
    for (Canvas* canvas : Canvas::RootCanvases()) {
        WalkCanvas(*canvas, screen, [&list](const UiNode& node) {
            // Ends this node's visit, not the walk: children still come, with their own multiplied
            // alpha.
            if (node.alpha <= 0.0f) return;
            for (const auto& component : node.object->Components()) {
                auto* graphic = dynamic_cast<Graphic*>(component.get());
                if (!graphic || !graphic->Enabled()) continue;
                UiPainter painter(list, node);
                graphic->Populate(painter, node);
            }
        });
    }
}

}  // namespace engine
