// What one IK pass asks of a rig: a look-at, and per limb a reach goal and a bend hint, each
// with its weight (0 leaves the animated pose alone).
#pragma once

#include <array>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

struct IkGoals {
    // Left hand, right hand, left foot, right foot.
    static constexpr int kLimbs = 4;

    struct Limb {
        float positionWeight = 0.0f;
        glm::vec3 position{0.0f};
        float rotationWeight = 0.0f;
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        float hintWeight = 0.0f;
        glm::vec3 hint{0.0f};
    };

    float lookAtWeight = 0.0f;
    glm::vec3 lookAt{0.0f};
    std::array<Limb, kLimbs> limbs{};
};
