// Gravity changes and ray casts through the current physics world.
#include "engine/physics/physics.h"

#include "engine/core/log.h"
#include "engine/physics/physics_world.h"

namespace engine {

void Physics::SetGravity(const glm::vec3& gravity) {
    if (gravity == gravity_) return;
    gravity_ = gravity;
    if (PhysicsWorld::Exists()) PhysicsWorld::Current().WakeAll();
}

bool Physics::RaycastDown(const glm::vec3& origin, LayerMask mask, RaycastHit& hit) {
    return Raycast(origin, glm::vec3(0.0f, -1.0f, 0.0f), kInfinity, mask, hit);
}

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                      LayerMask mask, RaycastHit& hit) {
    const float length = glm::length(direction);
    if (!(length > 0.0f) || !(maxDistance >= 0.0f)) {
        Log::Error("Raycast needs a non-zero direction and a distance of at least zero");
        return false;
    }
    if (!PhysicsWorld::Exists()) {
        // Once, so a game without physics wired in is told without flooding the log.
        static bool told = false;
        if (!told) Log::Error("Raycast with no physics world");
        told = true;
        return false;
    }
    return PhysicsWorld::Current().Raycast(origin, direction / length, maxDistance, mask, hit);
}

}  // namespace engine
