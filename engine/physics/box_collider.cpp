// Box collider: its world box and its registration with the physics world.
#include "engine/physics/box_collider.h"

#include "engine/core/game_object.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace engine {

// Keeps one box in the physics world's index matched to its centre, size and enabled state. The
// setters store the value first and then re-index, because the world reads the box back from the
// collider; without a live link this is skipped. Enabling registers the collider, and disabling or
// destroying withdraws it.
void BoxCollider::SetCenter(const glm::vec3& center) {
    center_ = center;
    Refresh();
}

void BoxCollider::SetSize(const glm::vec3& size) {
    size_ = size;
    Refresh();
}

OrientedBox BoxCollider::WorldBox() const {
    return OrientedBox::FromTransform(transform(), center_, size_);
}

void BoxCollider::Refresh() {
    if (PhysicsWorld* world = link_.Live()) world->RefreshCollider(*this);
}

Rigidbody* BoxCollider::AttachedRigidbody() const { return gameObject().GetComponent<Rigidbody>(); }

void BoxCollider::OnEnable() {
    if (PhysicsWorld::Exists()) PhysicsWorld::Current().AddCollider(*this);
}

void BoxCollider::OnDisable() { Unregister(); }

void BoxCollider::OnDestroy() { Unregister(); }

// Reached from both OnDisable and OnDestroy, so it must cope with a link that has no live world.
void BoxCollider::Unregister() {
    if (PhysicsWorld* world = link_.Live()) world->RemoveCollider(*this);
    link_.Clear();
}

}  // namespace engine
