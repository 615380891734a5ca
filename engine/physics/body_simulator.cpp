// One body's step: forces, integration, contact impulses with friction, push-out and sleep.
#include "engine/physics/body_simulator.h"

#include <cmath>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/contact_finder.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"

namespace engine {

namespace {

// Advances one body by one step. Advance applies the forces, moves the pose with the resulting
// velocity and hands the old and new points to ContactFinder as a sweep. ResolveVelocity then
// corrects velocity and spin at the moved pose, while PushOut corrects the position alone. Pose
// and velocities are written back only after that, so the contact impulses first show in the next
// step's movement. The count of still time comes last, because it needs both the contacts and the
// solved speeds.
constexpr int kIterations = 10;
// Keeps a wild spin from tearing the integration apart.
constexpr float kMaxSpin = 50.0f;

// Built anew each step, so the impulse totals start from zero and nothing carries over from the
// step before.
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

// velocity and spin are references to Advance's locals, so each Apply is seen at once by the next
// contact solved. Lever arms are taken from centre, the moved position.
struct Motion {
    Rigidbody& body;
    glm::vec3 centre;
    float inverseMass;
    glm::mat3 inverseInertia;
    glm::vec3& velocity;
    glm::vec3& spin;

    glm::vec3 PointVelocity(const glm::vec3& r) const { return velocity + glm::cross(spin, r); }
    // Gives the speed the point at r gains along axis per unit of impulse, which is why Prepare
    // stores the reciprocal.
    float EffectiveMass(const glm::vec3& r, const glm::vec3& axis) const {
        return inverseMass + glm::dot(axis, glm::cross(inverseInertia * glm::cross(r, axis), r));
    }
    void Apply(const glm::vec3& r, const glm::vec3& impulse) {
        velocity += impulse * inverseMass;
        spin += inverseInertia * glm::cross(r, impulse);
    }
};

BodySweep SweepBefore(const Rigidbody& body, const glm::vec3& oldPosition) {
    BodySweep sweep;
    sweep.oldPosition = oldPosition;
    sweep.box = body.ShapeBox();
    sweep.hasBox = body.gameObject().GetComponent<BoxCollider>() != nullptr;
    if (sweep.hasBox) {
        const auto corners = sweep.box.Corners();
        sweep.from.assign(corners.begin(), corners.end());
    } else {
        // Without a box collider a single point, the body's position, is swept.
        sweep.from.push_back(oldPosition);
    }
    return sweep;
}

void Move(BodySweep& sweep, const glm::vec3& position, const glm::quat& turn) {
    sweep.position = position;
    sweep.turn = turn;
    sweep.to.resize(sweep.from.size());
    for (size_t i = 0; i < sweep.from.size(); ++i) {
        // Points are turned about the old position and then carried to the new one, so turn must
        // be the change in rotation, not the full rotation.
        sweep.to[i] = position + turn * (sweep.from[i] - sweep.oldPosition);
    }
    sweep.box.center = position + turn * (sweep.box.center - sweep.oldPosition);
    sweep.box.axes = glm::mat3_cast(turn) * sweep.box.axes;
}

glm::quat Turn(const glm::quat& rotation, const glm::vec3& spin, float dt) {
    glm::quat omega;
    omega.w = 0.0f;
    omega.x = spin.x;
    omega.y = spin.y;
    omega.z = spin.z;
    // Multiplying omega from the left makes spin a world-space vector. The sum is no longer of
    // unit length, so it has to be normalized.
    return glm::normalize(rotation + (omega * rotation) * (0.5f * dt));
}

void ApplyForces(const Rigidbody& body, const glm::mat3& inverseInertia, const glm::vec3& force,
                 const glm::vec3& torque, glm::vec3& velocity, glm::vec3& spin, float dt) {
    glm::vec3 acceleration = force / body.Mass();
    if (body.UseGravity()) acceleration += Physics::Gravity();
    velocity += acceleration * dt;
    spin += inverseInertia * torque * dt;
    // Dividing slows the body but cannot reverse it: drag 2 over 0.5 s halves the speed.
    velocity /= 1.0f + body.Drag() * dt;
    spin /= 1.0f + body.AngularDrag() * dt;
    const float rate = glm::length(spin);
    if (rate > kMaxSpin) spin *= kMaxSpin / rate;
}

std::vector<Contact> Contacts(PhysicsWorld& world, const Rigidbody& body, const Motion& motion,
                              const BodySweep& sweep) {
    std::vector<Contact> contacts;
    for (const BodyContact& found : ContactFinder::Find(world, body, sweep)) {
        Contact c{found.point, found.normal, found.depth};
        // Positive when the point moves against the normal. Measured for all contacts before any
        // impulse is applied, so the bounce does not depend on the solving order.
        const float approach = -glm::dot(motion.PointVelocity(c.point - motion.centre), c.normal);
        c.bounce = approach > BodySimulator::kBounceSpeed ? body.Bounciness() * approach : 0.0f;
        contacts.push_back(c);
    }
    return contacts;
}

void Prepare(const Motion& motion, Contact& c) {
    c.r = c.point - motion.centre;
    c.normalMass = 1.0f / motion.EffectiveMass(c.r, c.normal);
    // The helper axis must not lie near the normal, or the cross product would shrink towards zero
    // and could not be normalized; a normal along x therefore uses y.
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
    // The impulse that changes the body's speed by 1e-6, so the early exit works alike for light
    // and heavy bodies.
    const float settled = 1e-6f / motion.inverseMass;
    for (int iteration = 0; iteration < kIterations; ++iteration) {
        float largest = 0.0f;
        for (Contact& c : contacts) {
            const float closing = glm::dot(motion.PointVelocity(c.r), c.normal);
            // closing is negative while the point moves in: at -3, with no bounce and normalMass
            // 2, the total rises from 0 to 6. Clamping the total rather than the change lets a
            // later pass take back part of an earlier push.
            const float total = glm::max(c.pushed + (c.bounce - closing) * c.normalMass, 0.0f);
            motion.Apply(c.r, c.normal * (total - c.pushed));
            largest = glm::max(largest, std::abs(total - c.pushed));
            c.pushed = total;

            // Read again, because the normal impulse has just changed the point's velocity.
            const glm::vec3 v = motion.PointVelocity(c.r);
            glm::vec2 grip = c.gripped - glm::vec2(glm::dot(v, c.across[0]) * c.acrossMass[0],
                                                   glm::dot(v, c.across[1]) * c.acrossMass[1]);
            const float limit = motion.body.Friction() * c.pushed;
            const float length = glm::length(grip);
            // With friction 0.5 and a push of 6 the grip is cut to length 3. Without a push the
            // limit is 0 and the grip goes; a zero length never reaches the division.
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
        // Counts the push already made: depths 0.02 and 0.05 on the same normal add 0.02 and then
        // 0.03, not 0.07 in all.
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
    BodySweep sweep = SweepBefore(body, oldPosition);

    glm::vec3 velocity = body.velocity_;
    glm::vec3 spin = body.angularVelocity_;
    ApplyForces(body, body.InverseInertia(sweep.box), body.force_, body.torque_, velocity, spin, dt);
    // Gathered forces act for one step and must be added again for the next.
    body.force_ = body.torque_ = glm::vec3(0.0f);
    const glm::vec3 position = oldPosition + velocity * dt;
    const glm::quat rotation = Turn(oldRotation, spin, dt);
    Move(sweep, position, rotation * glm::inverse(oldRotation));

    // Move has turned sweep.box, so this inertia belongs to the new pose, unlike the one given to
    // ApplyForces.
    Motion motion{body, position, 1.0f / body.Mass(), body.InverseInertia(sweep.box), velocity, spin};
    std::vector<Contact> contacts = Contacts(world, body, motion, sweep);
    ResolveVelocity(motion, contacts);
    // The push-out goes into the position only, so clearing an overlap adds no speed.
    transform.SetPosition(position + PushOut(contacts));
    transform.SetRotation(rotation);
    body.velocity_ = velocity;
    body.angularVelocity_ = spin;
    // Only a body at rest on something sleeps; one at the top of its flight is merely slow.
    body.stillSeconds_ = !contacts.empty() && Still(velocity, spin) ? body.stillSeconds_ + dt : 0.0f;
    // A single step without contact, or too fast in either speed or spin, has put the count back
    // to zero.
    if (body.stillSeconds_ >= kStillSeconds) body.Sleep();
}

}  // namespace engine
