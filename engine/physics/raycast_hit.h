// What a ray cast found: the collider, where and how far. Valid for the moment of the cast.
#pragma once

#include <glm/glm.hpp>

namespace engine {

class BoxCollider;

struct RaycastHit {
    BoxCollider* collider = nullptr;
    glm::vec3 point{0.0f};
    // The outward normal of the face the ray entered.
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
};

}  // namespace engine
