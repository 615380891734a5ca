// Rigidbody settings, forces and registration with the physics world.
#include "engine/physics/rigidbody.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"

namespace engine {

// Holds a body's settings and motion state and keeps it registered with a physics world while
// enabled. Plain forces and torques add up in force_ and torque_, while impulses and velocity
// changes alter the velocities at once. Nothing here moves the object: PhysicsWorld::Step hands
// the body to BodySimulator for that. Changes to motion end in WakeUp, so a sleeping body reacts
// to them.
void Rigidbody::SetKinematic(bool kinematic) {
    if (kinematic == isKinematic_) return;
    isKinematic_ = kinematic;
    velocity_ = angularVelocity_ = force_ = torque_ = glm::vec3(0.0f);
    WakeUp();
}

void Rigidbody::SetMass(float mass) {
    // Zero, negative and NaN all fail this test; the mass is a divisor for impulses and inertia.
    if (!(mass > 0.0f)) {
        Log::Error("Rigidbody mass must be above zero on '" + gameObject().Name() + "', got " +
                   std::to_string(mass));
        return;
    }
    mass_ = mass;
}

void Rigidbody::SetVelocity(const glm::vec3& velocity) {
    velocity_ = velocity;
    WakeUp();
}

void Rigidbody::SetAngularVelocity(const glm::vec3& radiansPerSecond) {
    angularVelocity_ = radiansPerSecond;
    WakeUp();
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    if (isKinematic_) return;
    switch (mode) {
        case ForceMode::Force: force_ += force; break;
        // An impulse of 10 on a mass of 2 adds 5 to the velocity.
        case ForceMode::Impulse: velocity_ += force / mass_; break;
        case ForceMode::VelocityChange: velocity_ += force; break;
    }
    WakeUp();
}

void Rigidbody::AddTorque(const glm::vec3& torque, ForceMode mode) {
    if (isKinematic_) return;
    switch (mode) {
        case ForceMode::Force: torque_ += torque; break;
        case ForceMode::Impulse: angularVelocity_ += InverseInertiaWorld() * torque; break;
        case ForceMode::VelocityChange: angularVelocity_ += torque; break;
    }
    WakeUp();
}

void Rigidbody::WakeUp() {
    sleeping_ = false;
    stillSeconds_ = 0.0f;
}

void Rigidbody::Sleep() {
    sleeping_ = true;
    // Pending forces are dropped as well, so a body woken later starts from rest.
    velocity_ = angularVelocity_ = force_ = torque_ = glm::vec3(0.0f);
}

OrientedBox Rigidbody::ShapeBox() const {
    if (const BoxCollider* collider = gameObject().GetComponent<BoxCollider>()) {
        return collider->WorldBox();
    }
    // The default half extents of 0.5 stay, so the object's scale has no effect here.
    OrientedBox box;
    box.center = transform().Position();
    box.axes = glm::mat3_cast(transform().Rotation());
    return box;
}

glm::mat3 Rigidbody::InverseInertia(const OrientedBox& box) const {
    // A solid box: I = m/3 (b^2 + c^2) about each axis, from half extents.
    const glm::vec3 h2 = glm::max(box.halfExtents * box.halfExtents, glm::vec3(1e-4f));
    const glm::vec3 inertia =
        mass_ / 3.0f * glm::vec3(h2.y + h2.z, h2.x + h2.z, h2.x + h2.y);
    const glm::mat3 inverseLocal(glm::vec3(1.0f / inertia.x, 0.0f, 0.0f),
                                 glm::vec3(0.0f, 1.0f / inertia.y, 0.0f),
                                 glm::vec3(0.0f, 0.0f, 1.0f / inertia.z));
    return box.axes * inverseLocal * glm::transpose(box.axes);
}

void Rigidbody::OnEnable() {
    WakeUp();
    if (PhysicsWorld::Exists()) PhysicsWorld::Current().AddBody(*this);
}

void Rigidbody::OnDisable() { Unregister(); }

void Rigidbody::OnDestroy() { Unregister(); }

void Rigidbody::Unregister() {
    if (PhysicsWorld* world = link_.Live()) world->RemoveBody(*this);
    // Also drops a link to a destroyed world, which Live reports as null.
    link_.Clear();
}

}  // namespace engine
