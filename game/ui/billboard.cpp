// The facing is worked out as Euler angles so the camera's yaw can stand in for its own.
#include "game/ui/billboard.h"

#include "engine/core/game_object.h"
#include "engine/core/math3d.h"
#include "engine/render/camera.h"

void Billboard::LateUpdate() {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    const glm::vec3 toCamera = camera->transform().Position() - transform().Position();
    if (glm::dot(toCamera, toCamera) <= 0.0f) return;
    glm::vec3 euler = engine::ToEuler(engine::LookRotation(-glm::normalize(toCamera), engine::kUp));
    if (noRotateY) euler.y = camera->transform().EulerAngles().y;
    transform().SetEulerAngles(euler);
}
