// Physics world: registration, the collider index, ray casts and the fixed step.
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/body_simulator.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"

namespace engine {

namespace {

// Indexes colliders in a grid for ray and overlap queries and moves the bodies at each fixed step.
// An id given out by grid_ is also the index into entries_, which holds a copy of the collider's
// box, bounds and layer; queries read these copies, so a moved collider must be refreshed before
// they see it. Components carry a link made of the world, its alive_ token and that id, and
// adding, removing and refreshing go by it. Worlds nest: a new one becomes current and hands back
// to the one before it.
PhysicsWorld* current = nullptr;

// A ray against axis-aligned bounds, with the division done once per ray.
struct RayBoundsTest {
    glm::vec3 origin;
    glm::vec3 inverse;

    RayBoundsTest(const glm::vec3& o, const glm::vec3& d) : origin(o) {
        for (int i = 0; i < 3; ++i) {
            // A zero component gets infinity as a marker. Hits then compares the origin with the
            // two faces directly, since 0 times infinity would give NaN for an origin on a face.
            inverse[i] = d[i] != 0.0f ? 1.0f / d[i] : std::numeric_limits<float>::infinity();
        }
    }
    // Narrows [enter, exit] axis by axis to where the ray lies between the box's two faces; the
    // box is hit if anything is left. Going down y from 5 to a box from 0 to 1, inverse is -1, so
    // a = 5 and b = 4 are swapped and the span is 4 to 5.
    bool Hits(const Aabb& box, float maxDistance) const {
        float enter = 0.0f;
        float exit = maxDistance;
        for (int i = 0; i < 3; ++i) {
            if (std::isinf(inverse[i])) {
                if (origin[i] < box.min[i] || origin[i] > box.max[i]) return false;
                continue;
            }
            float a = (box.min[i] - origin[i]) * inverse[i];
            float b = (box.max[i] - origin[i]) * inverse[i];
            if (a > b) std::swap(a, b);
            enter = std::max(enter, a);
            exit = std::min(exit, b);
        }
        return enter <= exit;
    }
};

}  // namespace

PhysicsWorld::PhysicsWorld(float cellSize) : grid_(cellSize), previous_(current) {
    current = this;
    AdoptExisting();
}

// Nested worlds must end in reverse order of creation, as current goes back to the pointer stored
// at construction. alive_ expires with the world, so links to it read as null and their components
// can join another.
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

PhysicsWorld::ColliderEntry PhysicsWorld::Describe(BoxCollider& collider) {
    ColliderEntry entry;
    entry.collider = Ref<BoxCollider>(&collider);
    entry.box = collider.WorldBox();
    entry.bounds = entry.box.Bounds();
    entry.layer = collider.gameObject().Layer();
    return entry;
}

void PhysicsWorld::AddCollider(BoxCollider& collider) {
    // A link to any live world stops this, so a collider is never in two at once; a link left by a
    // destroyed world is overwritten below.
    if (collider.link_.Live()) return;
    ColliderEntry entry = Describe(collider);
    const uint32_t id = grid_.Insert(entry.bounds, LayerMask::Of(entry.layer).bits);
    if (id >= entries_.size()) entries_.resize(id + 1);
    entries_[id] = std::move(entry);
    collider.link_ = {this, alive_, id};
}

void PhysicsWorld::RemoveCollider(BoxCollider& collider) {
    if (collider.link_.Live() != this) return;
    const uint32_t id = collider.link_.id;
    grid_.Remove(id);
    // The slot is emptied but not erased, because the other ids are indexes into this vector.
    entries_[id] = {};
    collider.link_.Clear();
}

void PhysicsWorld::RefreshCollider(BoxCollider& collider) {
    if (collider.link_.Live() != this) return;
    ColliderEntry& entry = entries_[collider.link_.id];
    entry = Describe(collider);
    grid_.Update(collider.link_.id, entry.bounds, LayerMask::Of(entry.layer).bits);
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

BoxCollider* PhysicsWorld::Usable(const ColliderEntry& entry) {
    BoxCollider* collider = entry.collider.Get();
    return collider && collider->IsActiveAndEnabled() ? collider : nullptr;
}

bool PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                           LayerMask mask, RaycastHit& hit) {
    // The search's state sits in one struct, so the visitor captures a single reference and
    // fits in std::function's own storage: no allocation per ray.
    struct Search {
        PhysicsWorld& world;
        const glm::vec3& origin;
        const glm::vec3& direction;
        RaycastHit& hit;
        const RayBoundsTest ray;
        float best;
        bool found = false;

        // Returns the nearest hit distance so far, or infinity before the first. best shrinks with
        // each hit: after one at 6, a box entered at 8 fails the bounds test, as enter 8 exceeds
        // exit 6.
        float Visit(uint32_t id) {
            const ColliderEntry& entry = world.entries_[id];
            float distance;
            glm::vec3 normal;
            // Most candidates of a column fail on bounds; only the rest are looked at closely.
            if (!ray.Hits(entry.bounds, best)) {
                return found ? best : std::numeric_limits<float>::infinity();
            }
            BoxCollider* collider = Usable(entry);
            // A first hit at exactly maxDistance counts; later ones must be strictly nearer, so a
            // tie keeps the earlier collider.
            if (collider && entry.box.Raycast(origin, direction, best, distance, normal) &&
                (!found || distance < best)) {
                found = true;
                best = distance;
                hit = {collider, origin + direction * distance, normal, distance};
            }
            return found ? best : std::numeric_limits<float>::infinity();
        }
    } search{*this, origin, direction, hit, RayBoundsTest(origin, direction), maxDistance};
    grid_.VisitRay(origin, direction, maxDistance, mask.bits, [&search](uint32_t id) { return search.Visit(id); });
    return search.found;
}

void PhysicsWorld::VisitStaticBoxes(const Aabb& bounds, LayerMask mask, const GameObject& self,
                                    const std::function<void(const OrientedBox&)>& visit) {
    grid_.VisitOverlap(bounds, mask.bits, [&](uint32_t id) {
        const ColliderEntry& entry = entries_[id];
        BoxCollider* collider = Usable(entry);
        if (!collider || &collider->gameObject() == &self) return;
        const Rigidbody* body = collider->AttachedRigidbody();
        if (body && !body->IsKinematic()) return;
        visit(entry.box);
    });
}

void PhysicsWorld::WakeAll() {
    for (const Ref<Rigidbody>& ref : bodies_) {
        if (Rigidbody* body = ref.Get()) body->WakeUp();
    }
}

void PhysicsWorld::Step(float dt) {
    // Written as a negation so that NaN is refused too.
    if (!(dt > 0.0f)) return;
    // A body's step may disable or destroy bodies; walk a copy and skip the ones gone.
    const std::vector<Ref<Rigidbody>> bodies = bodies_;
    for (const Ref<Rigidbody>& ref : bodies) {
        Rigidbody* body = ref.Get();
        if (!body || !body->IsActiveAndEnabled()) continue;
        BodySimulator::Advance(*body, *this, dt);
        // Runs for sleeping and kinematic bodies as well, so an object moved by code is indexed
        // again here. As it happens body by body, those later in the list meet a kinematic one at
        // its new place.
        for (BoxCollider* collider : body->gameObject().GetComponents<BoxCollider>()) {
            RefreshCollider(*collider);
        }
    }
}

}  // namespace engine
