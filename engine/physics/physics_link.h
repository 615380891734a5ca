// A component's registration with a physics world, safe to read after that world is gone.
#pragma once

#include <cstdint>
#include <memory>

namespace engine {

class PhysicsWorld;

struct PhysicsLink {
    PhysicsWorld* world = nullptr;
    // Expires with the world, so a component never calls into one that was destroyed.
    std::weak_ptr<const bool> alive;
    uint32_t id = 0;

    PhysicsWorld* Live() const { return world && !alive.expired() ? world : nullptr; }
    void Clear() { *this = PhysicsLink{}; }
};

}  // namespace engine
