// One body's step: integrate, find where its corners entered static boxes, push back, settle.
#include "engine/physics/body_simulator.h"

#include <cmath>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace engine {

namespace {

constexpr int kIterations = 10;
// Keeps a wild spin from tearing the integration apart.
constexpr float kMaxSpin = 50.0f;

struct Contact {
    glm::vec3 point;
    glm::vec3 normal;
    float depth;
    // The separating speed the landing asks for.
    float bounce = 0.0f;
    // Fixed for the step: lever arm, two directions across the normal, and the mass each
    // direction's impulse sees.
    glm::vec3 r{0.0f};
    glm::vec3 across[2]{};
    float normalMass = 0.0f;
    float acrossMass[2]{};
    // Impulse totals so far along the normal and across it.
    float pushed = 0.0f;
    glm::vec2 gripped{0.0f};
};

struct Motion {
    Rigidbody& body;
    glm::vec3 centre;
    float inverseMass;
    glm::mat3 inverseInertia;
    glm::vec3& velocity;
    glm::vec3& spin;

    glm::vec3 PointVelocity(const glm::vec3& r) const { return velocity + glm::cross(spin, r); }
    float EffectiveMass(const glm::vec3& r, const glm::vec3& axis) const {
        return inverseMass + glm::dot(axis, glm::cross(inverseInertia * glm::cross(r, axis), r));
    }
    void Apply(const glm::vec3& r, const glm::vec3& impulse) {
        velocity += impulse * inverseMass;
        spin += inverseInertia * glm::cross(r, impulse);
    }
};

// The body's points before and after the move, and its box after it (when it has one).
struct Shape {
    std::vector<glm::vec3> from;
    std::vector<glm::vec3> to;
    OrientedBox box;
    bool hasBox = false;
};

Shape ShapeBefore(const Rigidbody& body) {
    Shape shape;
    shape.box = body.ShapeBox();
    shape.hasBox = body.gameObject().GetComponent<BoxCollider>() != nullptr;
    if (shape.hasBox) {
        const auto corners = shape.box.Corners();
        shape.from.assign(corners.begin(), corners.end());
    } else {
        shape.from.push_back(body.transform().Position());
    }
    return shape;
}

void MoveShape(Shape& shape, const glm::vec3& oldPosition, const glm::vec3& position,
               const glm::quat& turn) {
    shape.to.resize(shape.from.size());
    for (size_t i = 0; i < shape.from.size(); ++i) {
        shape.to[i] = position + turn * (shape.from[i] - oldPosition);
    }
    shape.box.center = position + turn * (shape.box.center - oldPosition);
    shape.box.axes = glm::mat3_cast(turn) * shape.box.axes;
}

glm::quat Turn(const glm::quat& rotation, const glm::vec3& spin, float dt) {
    glm::quat omega;
    omega.w = 0.0f;
    omega.x = spin.x;
    omega.y = spin.y;
    omega.z = spin.z;
    return glm::normalize(rotation + (omega * rotation) * (0.5f * dt));
}

void ApplyForces(const Rigidbody& body, const glm::mat3& inverseInertia, const glm::vec3& force,
                 const glm::vec3& torque, glm::vec3& velocity, glm::vec3& spin, float dt) {
    glm::vec3 acceleration = force / body.Mass();
    if (body.UseGravity()) acceleration += Physics::Gravity();
    velocity += acceleration * dt;
    spin += inverseInertia * torque * dt;
    velocity /= 1.0f + body.Drag() * dt;
    spin /= 1.0f + body.AngularDrag() * dt;
    const float rate = glm::length(spin);
    if (rate > kMaxSpin) spin *= kMaxSpin / rate;
}

// How a point that moved from 'from' to 'to' got into the box: through the face it crossed, or,
// when it was inside already (resting), through the nearest face.
bool Entry(const OrientedBox& box, const glm::vec3& from, const glm::vec3& to, glm::vec3& normal,
           float& depth) {
    const glm::vec3 path = to - from;
    const float length = glm::length(path);
    float along;
    // A point that crossed a face is pushed back out through it, even if it went deep.
    if (length > 1e-6f && box.Raycast(from, path / length, length, along, normal)) {
        depth = glm::dot(from + path / length * along - to, normal);
        return true;
    }
    return box.Penetration(to, depth, normal);
}

// The deepest way in for one point among the boxes.
bool DeepestEntry(const std::vector<OrientedBox>& boxes, const glm::vec3& from, const glm::vec3& to,
                  glm::vec3& normal, float& depth) {
    bool found = false;
    for (const OrientedBox& box : boxes) {
        float d;
        glm::vec3 n;
        if (!Entry(box, from, to, n, d)) continue;
        if (!found || d > depth) {
            found = true;
            depth = d;
            normal = n;
        }
    }
    return found;
}

// Static boxes do not move; seen from the body they moved from Before(q) to q this step.
struct RelativeMotion {
    glm::vec3 oldPosition;
    glm::vec3 position;
    glm::quat turn;

    // Where a point fixed in the world was, in the body's new pose, before the step.
    glm::vec3 StaticBefore(const glm::vec3& q) const { return position + turn * (q - oldPosition); }
    // Where a point of the body was before the step.
    glm::vec3 BodyBefore(const glm::vec3& p) const {
        return oldPosition + glm::inverse(turn) * (p - position);
    }
};

// Corners of static boxes that poke into the body's box (an edge under a face, say): the body is
// pushed off them against its own face normal.
void AddPokingCorners(const OrientedBox& box, const OrientedBox& shape, const RelativeMotion& move,
                      std::vector<Contact>& contacts) {
    for (const glm::vec3& corner : box.Corners()) {
        Contact c{corner, glm::vec3(0.0f), 0.0f, 0.0f};
        if (!Entry(shape, move.StaticBefore(corner), corner, c.normal, c.depth)) continue;
        c.normal = -c.normal;
        contacts.push_back(c);
    }
}

// Where the edges of one box cross into the other: the corners of a face-on-face touch that
// neither box's own corners give. bodyEdges says whose edges they are.
void AddEdgeCrossings(const OrientedBox& edges, const OrientedBox& into, bool bodyEdges,
                      const RelativeMotion& move, std::vector<Contact>& contacts) {
    const auto corners = edges.Corners();
    for (const auto& edge : OrientedBox::Edges()) {
        const glm::vec3& a = corners[static_cast<size_t>(edge[0])];
        const glm::vec3& b = corners[static_cast<size_t>(edge[1])];
        float t0;
        float t1;
        if (!into.ClipSegment(a, b, t0, t1)) continue;
        // The ends lie on the other box's faces; the middle of the inside part tells which face
        // the edge came through, and how deep it is.
        const glm::vec3 middle = glm::mix(a, b, 0.5f * (t0 + t1));
        const glm::vec3 before = bodyEdges ? move.BodyBefore(middle) : move.StaticBefore(middle);
        Contact c{glm::vec3(0.0f), glm::vec3(0.0f), 0.0f, 0.0f};
        if (!Entry(into, before, middle, c.normal, c.depth)) continue;
        if (!bodyEdges) c.normal = -c.normal;
        for (float t : {t0, t1}) {
            if (t <= 0.0f || t >= 1.0f) continue;
            c.point = glm::mix(a, b, t);
            contacts.push_back(c);
        }
    }
}

std::vector<Contact> FindContacts(PhysicsWorld& world, Rigidbody& body, const Motion& motion,
                                  const Shape& shape, const RelativeMotion& move) {
    const std::vector<glm::vec3>& from = shape.from;
    const std::vector<glm::vec3>& to = shape.to;
    Aabb sweep{from[0], from[0]};
    for (size_t i = 0; i < from.size(); ++i) {
        sweep.min = glm::min(sweep.min, glm::min(from[i], to[i]));
        sweep.max = glm::max(sweep.max, glm::max(from[i], to[i]));
    }
    sweep.min -= glm::vec3(0.01f);
    sweep.max += glm::vec3(0.01f);
    std::vector<OrientedBox> boxes;
    world.VisitStaticBoxes(sweep, body.CollisionMask(), body.gameObject(),
                           [&](const OrientedBox& box) { boxes.push_back(box); });
    std::vector<Contact> contacts;
    if (boxes.empty()) return contacts;
    for (size_t i = 0; i < to.size(); ++i) {
        Contact c{to[i], glm::vec3(0.0f), 0.0f, 0.0f};
        if (DeepestEntry(boxes, from[i], to[i], c.normal, c.depth)) contacts.push_back(c);
    }
    for (const OrientedBox& box : boxes) {
        if (!shape.hasBox) break;
        AddPokingCorners(box, shape.box, move, contacts);
        AddEdgeCrossings(shape.box, box, true, move, contacts);
        AddEdgeCrossings(box, shape.box, false, move, contacts);
    }
    for (Contact& c : contacts) {
        const float approach = -glm::dot(motion.PointVelocity(c.point - motion.centre), c.normal);
        c.bounce = approach > BodySimulator::kBounceSpeed ? body.Bounciness() * approach : 0.0f;
    }
    return contacts;
}

void Prepare(const Motion& motion, Contact& c) {
    c.r = c.point - motion.centre;
    c.normalMass = 1.0f / motion.EffectiveMass(c.r, c.normal);
    const glm::vec3 side = std::abs(c.normal.x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
    c.across[0] = glm::normalize(glm::cross(c.normal, side));
    c.across[1] = glm::cross(c.normal, c.across[0]);
    for (int k = 0; k < 2; ++k) c.acrossMass[k] = 1.0f / motion.EffectiveMass(c.r, c.across[k]);
}

// Sequential impulses with the totals per contact kept and clamped (never pulling, friction
// within its cone), so a box landing flat on four corners comes out level instead of kicked
// sideways by whichever corner was solved first.
void ResolveVelocity(Motion& motion, std::vector<Contact>& contacts) {
    for (Contact& c : contacts) Prepare(motion, c);
    const float settled = 1e-6f / motion.inverseMass;
    for (int iteration = 0; iteration < kIterations; ++iteration) {
        float largest = 0.0f;
        for (Contact& c : contacts) {
            const float closing = glm::dot(motion.PointVelocity(c.r), c.normal);
            const float total = glm::max(c.pushed + (c.bounce - closing) * c.normalMass, 0.0f);
            motion.Apply(c.r, c.normal * (total - c.pushed));
            largest = glm::max(largest, std::abs(total - c.pushed));
            c.pushed = total;

            const glm::vec3 v = motion.PointVelocity(c.r);
            glm::vec2 grip = c.gripped - glm::vec2(glm::dot(v, c.across[0]) * c.acrossMass[0],
                                                   glm::dot(v, c.across[1]) * c.acrossMass[1]);
            const float limit = motion.body.Friction() * c.pushed;
            const float length = glm::length(grip);
            if (length > limit) grip *= limit / length;
            const glm::vec2 change = grip - c.gripped;
            motion.Apply(c.r, c.across[0] * change.x + c.across[1] * change.y);
            largest = glm::max(largest, glm::length(change));
            c.gripped = grip;
        }
        if (largest < settled) break;
    }
}

// The smallest move that takes every point back out along its contact normal.
glm::vec3 PushOut(const std::vector<Contact>& contacts) {
    glm::vec3 push(0.0f);
    for (const Contact& c : contacts) {
        const float missing = c.depth - glm::dot(push, c.normal);
        if (missing > 0.0f) push += c.normal * missing;
    }
    return push;
}

bool Still(const glm::vec3& velocity, const glm::vec3& spin) {
    return glm::length(velocity) < BodySimulator::kSleepSpeed &&
           glm::length(spin) < BodySimulator::kSleepSpin;
}

}  // namespace

void BodySimulator::Advance(Rigidbody& body, PhysicsWorld& world, float dt) {
    if (body.IsKinematic() || body.IsSleeping()) return;
    Transform& transform = body.transform();
    const glm::vec3 oldPosition = transform.Position();
    const glm::quat oldRotation = transform.Rotation();
    Shape shape = ShapeBefore(body);

    glm::vec3 velocity = body.velocity_;
    glm::vec3 spin = body.angularVelocity_;
    ApplyForces(body, body.InverseInertia(shape.box), body.force_, body.torque_, velocity, spin, dt);
    body.force_ = body.torque_ = glm::vec3(0.0f);
    const glm::vec3 position = oldPosition + velocity * dt;
    const glm::quat rotation = Turn(oldRotation, spin, dt);
    const RelativeMotion move{oldPosition, position, rotation * glm::inverse(oldRotation)};
    MoveShape(shape, oldPosition, position, move.turn);

    Motion motion{body, position, 1.0f / body.Mass(), body.InverseInertia(shape.box), velocity, spin};
    std::vector<Contact> contacts = FindContacts(world, body, motion, shape, move);
    ResolveVelocity(motion, contacts);
    transform.SetPosition(position + PushOut(contacts));
    transform.SetRotation(rotation);
    body.velocity_ = velocity;
    body.angularVelocity_ = spin;
    // Only a body at rest on something sleeps; one at the top of its flight is merely slow.
    body.stillSeconds_ = !contacts.empty() && Still(velocity, spin) ? body.stillSeconds_ + dt : 0.0f;
    if (body.stillSeconds_ >= kStillSeconds) body.Sleep();
}

}  // namespace engine
