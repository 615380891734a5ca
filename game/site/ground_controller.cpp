// Giving the ground the level's colour.
#include "game/site/ground_controller.h"

#include "engine/core/log.h"

void GroundController::Init(const glm::vec4& color) {
    engine::MeshRenderer* ground = renderer.Get();
    // Either the renderer reference or its material may be unset; both cases are logged and leave
    // the colours as they were.
    if (!ground || !ground->SharedMaterial()) {
        engine::Log::Error("GroundController: no ground renderer with a material to colour");
        return;
    }
    ground->SharedMaterial()->SetColor(color);
}
