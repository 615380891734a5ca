// Damped following in the camera's own axes, so "vertical" stays the view's up as the rig turns.
#include "game/camera_input/framing_transposer.h"

#include <cmath>

namespace {

// Share of the remaining gap closed in one frame.
float Closed(float damping, float deltaTime) {
    if (damping <= 0.0f) return 1.0f;
    return 1.0f - std::pow(0.01f, deltaTime / damping);
}

}  // namespace

void FramingTransposer::Follow(float deltaTime) {
    const engine::Transform* target = followTarget.Get();
    if (!target) return;
    const glm::vec3 closed(Closed(xDamping, deltaTime), Closed(yDamping, deltaTime),
                           Closed(zDamping, deltaTime));
    // Undamped, the camera sits on the target itself, without rounding from the axis change.
    if (closed == glm::vec3(1.0f)) return SnapToTarget();
    engine::Transform& self = transform();
    const glm::quat rotation = self.Rotation();
    const glm::vec3 gap = glm::inverse(rotation) * (target->Position() - self.Position());
    self.SetPosition(self.Position() + rotation * (gap * closed));
}

void FramingTransposer::SnapToTarget() {
    if (const engine::Transform* target = followTarget.Get())
        transform().SetPosition(target->Position());
}
