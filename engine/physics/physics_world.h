// The physics scene: the collider index, the bodies and the fixed step that moves them.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "engine/physics/broadphase_grid.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/oriented_box.h"
#include "engine/physics/raycast_hit.h"

namespace engine {

class BoxCollider;
class GameObject;
class Rigidbody;

// The frame loop calls Step inside its fixed steps (scaled time, so a time scale of 0 freezes
// every body):  runtime.AddHook(Runtime::Phase::FixedStep,
//                               [&] { physics.Step(Time::FixedDeltaTime()); });
// Colliders and bodies join the current world when enabled. Ones enabled while no world exists,
// or whose world was destroyed, are taken in by the next world made.
class PhysicsWorld {
public:
    // Becomes the current world, taking in the enabled colliders and bodies of the current
    // object world that belong to no live physics world. cellSize is the grid's cell in units.
    explicit PhysicsWorld(float cellSize = 1.0f);
    // The previous world becomes current again.
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    static PhysicsWorld& Current();
    static bool Exists();

    // Moves every awake dynamic body by dt seconds and re-indexes the colliders of all bodies.
    void Step(float dt);

    void WakeAll();

    // The nearest enabled collider on the mask that a ray of unit direction enters.
    bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                 LayerMask mask, RaycastHit& hit);
    // Each static collider (no body, or a kinematic one) on the mask whose bounds overlap the
    // box, except those of the object itself.
    void VisitStaticBoxes(const Aabb& bounds, LayerMask mask, const GameObject& self,
                          const std::function<void(const OrientedBox&)>& visit);

    size_t ColliderCount() const { return grid_.Count(); }
    size_t BodyCount() const { return bodies_.size(); }

    // Called by the components themselves.
    void AddCollider(BoxCollider& collider);
    void RemoveCollider(BoxCollider& collider);
    void RefreshCollider(BoxCollider& collider);
    void AddBody(Rigidbody& body);
    void RemoveBody(Rigidbody& body);

private:
    // What a query needs to reject a collider without touching it: its layer and bounds.
    struct ColliderEntry {
        Ref<BoxCollider> collider;
        OrientedBox box;
        Aabb bounds;
        int layer = -1;
    };

    void AdoptExisting();
    static ColliderEntry Describe(BoxCollider& collider);
    // The entry's collider when it is alive and switched on, else null.
    static BoxCollider* Usable(const ColliderEntry& entry);

    BroadphaseGrid grid_;
    std::vector<ColliderEntry> entries_;
    std::vector<Ref<Rigidbody>> bodies_;
    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
    PhysicsWorld* previous_ = nullptr;
};

}  // namespace engine
