// The offset curves of punch and shake tweens, as pure functions of progress.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>

namespace engine {

// A punch swings out along `punch` and settles back: vibrato + 1 half swings that die away
// linearly; swings past the start are scaled by elasticity (0 never goes past, 1 fully).
// Exactly zero at progress 0 and 1.
glm::vec3 PunchOffset(const glm::vec3& punch, float progress, float vibrato, float elasticity);

struct ShakeShape {
    glm::vec3 strength{0.0f};
    float duration = 0.0f;
    float vibrato = 10.0f;     // shake points per second
    float randomness = 90.0f;  // degrees each point may stray from straight back and forth
    bool fadeOut = true;
    uint32_t seed = 0;
};

// A shake visits random points within strength, joined by straight lines, from and back to zero.
glm::vec3 ShakeOffset(const ShakeShape& shape, float progress);

}  // namespace engine
