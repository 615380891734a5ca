// Rocking the levers: a swap of roles, then one tilt each.
#include "game/site/carpet_rope_animation.h"

#include <utility>

#include "engine/tween/tweens.h"

void CarpetRopeAnimation::Animate() {
    std::swap(Up, Down);
    if (Up) engine::Tweens::LocalRotate(Up, glm::vec3(kTilt, 0.0f, 0.0f), kSeconds);
    if (Down) engine::Tweens::LocalRotate(Down, glm::vec3(-kTilt, 0.0f, 0.0f), kSeconds);
}
