// Global physics settings and queries: gravity and ray casts against the current physics world.
#pragma once

#include <limits>

#include <glm/glm.hpp>

#include "engine/physics/layer_mask.h"
#include "engine/physics/raycast_hit.h"

namespace engine {

class Physics {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // Units per second squared; every dynamic body with UseGravity falls by it.
    static glm::vec3 Gravity() { return gravity_; }
    // A change wakes the sleeping bodies of the current physics world, so they follow it.
    static void SetGravity(const glm::vec3& gravity);

    // Straight down from origin, unlimited length: the nearest collider on the mask below it.
    // Colliders above the origin, or around it, are not hit.
    static bool RaycastDown(const glm::vec3& origin, LayerMask mask, RaycastHit& hit);
    // Any direction (need not be unit length; zero is refused, logged), up to maxDistance.
    static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                        LayerMask mask, RaycastHit& hit);

private:
    static inline glm::vec3 gravity_{0.0f, -9.81f, 0.0f};
};

}  // namespace engine
