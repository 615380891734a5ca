// Where a camera is, where it looks and how wide it sees: what a virtual camera hands the real one.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

struct CameraState {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    float fieldOfView = 60.0f;
};

// t = 0 gives from, t = 1 gives to (callers use to itself once a blend is over, so the end is
// exact).
inline CameraState BlendStates(const CameraState& from, const CameraState& to, float t) {
    return {glm::mix(from.position, to.position, t), glm::slerp(from.rotation, to.rotation, t),
            glm::mix(from.fieldOfView, to.fieldOfView, t)};
}
