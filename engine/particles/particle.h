// One live particle as the renderer reads it: where it is, how big, what colour, how old.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/color.h"

namespace engine {

struct Particle {
    glm::vec3 position{0.0f};
    glm::vec3 velocity{0.0f};
    // Current size and colour: the start values times the over-life curves.
    float size = 1.0f;
    Color color{1.0f};
    float age = 0.0f;
    float lifetime = 1.0f;
    float startSize = 1.0f;
    Color startColor{1.0f};

    float NormalizedAge() const { return age / lifetime; }
};

}  // namespace engine
