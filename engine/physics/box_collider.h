// A box-shaped collider on its object's layer; takes part while enabled on an active object.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/behaviour.h"
#include "engine/physics/oriented_box.h"
#include "engine/physics/physics_link.h"

namespace engine {

class Rigidbody;

// Indexing rule: a collider joins the current PhysicsWorld's index when it is enabled on an
// active object and leaves it when disabled, deactivated or destroyed. The index keeps the box
// it had then. A collider on an object with a Rigidbody is re-indexed on every physics step;
// any other collider that is moved, turned, scaled or put on another layer while enabled must be
// told with Refresh(), or queries keep seeing it as it was.
class BoxCollider : public Behaviour {
public:
    // In the object's local units.
    glm::vec3 Center() const { return center_; }
    void SetCenter(const glm::vec3& center);
    glm::vec3 Size() const { return size_; }
    void SetSize(const glm::vec3& size);

    // The box as the transform places it now (rotation and lossy scale).
    OrientedBox WorldBox() const;
    // Re-indexes the collider where its transform now puts it.
    void Refresh();
    // The body on the same object, if any.
    Rigidbody* AttachedRigidbody() const;
    bool Registered() const { return link_.Live() != nullptr; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld;
    void Unregister();

    glm::vec3 center_{0.0f};
    glm::vec3 size_{1.0f};
    PhysicsLink link_;
};

}  // namespace engine
