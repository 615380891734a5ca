// The brick's pool return hook.
#include "game/site/brick_controller.h"

#include "engine/core/transform.h"

void BrickController::CleanUp() {
    PoolableObject::CleanUp();
    transform().SetLocalScale(glm::vec3(1.0f));
}
