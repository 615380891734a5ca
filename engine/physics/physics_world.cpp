// Physics world: registration, the collider index, ray casts and the fixed step.
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/body_simulator.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"

namespace engine {

namespace {
PhysicsWorld* current = nullptr;
}

PhysicsWorld::PhysicsWorld(float cellSize) : grid_(cellSize), previous_(current) {
    current = this;
    AdoptExisting();
}

PhysicsWorld::~PhysicsWorld() { current = previous_; }

PhysicsWorld& PhysicsWorld::Current() { return *current; }

bool PhysicsWorld::Exists() { return current != nullptr; }

void PhysicsWorld::AdoptExisting() {
    if (!World::Exists()) return;
    World& world = World::Current();
    for (BoxCollider* collider : world.FindObjectsOfType<BoxCollider>()) {
        if (collider->IsActiveAndEnabled()) AddCollider(*collider);
    }
    for (Rigidbody* body : world.FindObjectsOfType<Rigidbody>()) {
        if (body->IsActiveAndEnabled()) AddBody(*body);
    }
}

void PhysicsWorld::AddCollider(BoxCollider& collider) {
    if (collider.link_.Live()) return;
    const OrientedBox box = collider.WorldBox();
    const uint32_t id = grid_.Insert(box.Bounds());
    if (id >= entries_.size()) entries_.resize(id + 1);
    entries_[id] = {Ref<BoxCollider>(&collider), box};
    collider.link_ = {this, alive_, id};
}

void PhysicsWorld::RemoveCollider(BoxCollider& collider) {
    if (collider.link_.Live() != this) return;
    const uint32_t id = collider.link_.id;
    grid_.Remove(id);
    entries_[id] = {};
    collider.link_.Clear();
}

void PhysicsWorld::RefreshCollider(BoxCollider& collider) {
    if (collider.link_.Live() != this) return;
    ColliderEntry& entry = entries_[collider.link_.id];
    entry.box = collider.WorldBox();
    grid_.Update(collider.link_.id, entry.box.Bounds());
}

void PhysicsWorld::AddBody(Rigidbody& body) {
    if (body.link_.Live()) return;
    bodies_.emplace_back(&body);
    body.link_ = {this, alive_, 0};
}

void PhysicsWorld::RemoveBody(Rigidbody& body) {
    if (body.link_.Live() != this) return;
    const Ref<Rigidbody> ref(&body);
    bodies_.erase(std::remove(bodies_.begin(), bodies_.end(), ref), bodies_.end());
    body.link_.Clear();
}

BoxCollider* PhysicsWorld::Usable(const ColliderEntry& entry, LayerMask mask) const {
    BoxCollider* collider = entry.collider.Get();
    if (!collider || !collider->IsActiveAndEnabled()) return nullptr;
    return mask.Contains(collider->gameObject().Layer()) ? collider : nullptr;
}

bool PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                           LayerMask mask, RaycastHit& hit) {
    bool found = false;
    float best = maxDistance;
    grid_.VisitRay(origin, direction, maxDistance, [&](uint32_t id) {
        const ColliderEntry& entry = entries_[id];
        float distance;
        glm::vec3 normal;
        BoxCollider* collider = Usable(entry, mask);
        if (collider && entry.box.Raycast(origin, direction, best, distance, normal) &&
            (!found || distance < best)) {
            found = true;
            best = distance;
            hit = {collider, origin + direction * distance, normal, distance};
        }
        return found ? best : std::numeric_limits<float>::infinity();
    });
    return found;
}

void PhysicsWorld::VisitStaticBoxes(const Aabb& bounds, LayerMask mask, const GameObject& self,
                                    const std::function<void(const OrientedBox&)>& visit) {
    grid_.VisitOverlap(bounds, [&](uint32_t id) {
        const ColliderEntry& entry = entries_[id];
        BoxCollider* collider = Usable(entry, mask);
        if (!collider || &collider->gameObject() == &self) return;
        const Rigidbody* body = collider->AttachedRigidbody();
        if (body && !body->IsKinematic()) return;
        visit(entry.box);
    });
}

void PhysicsWorld::Step(float dt) {
    if (!(dt > 0.0f)) return;
    // A body's step may disable or destroy bodies; walk a copy and skip the ones gone.
    const std::vector<Ref<Rigidbody>> bodies = bodies_;
    for (const Ref<Rigidbody>& ref : bodies) {
        Rigidbody* body = ref.Get();
        if (!body || !body->IsActiveAndEnabled()) continue;
        BodySimulator::Advance(*body, *this, dt);
        for (BoxCollider* collider : body->gameObject().GetComponents<BoxCollider>()) {
            RefreshCollider(*collider);
        }
    }
}

}  // namespace engine
