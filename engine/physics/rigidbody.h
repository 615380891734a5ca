// A simple body: kinematic (moved by code) or dynamic (falls, tumbles, lands and sleeps).
#pragma once

#include <glm/glm.hpp>

#include "engine/core/behaviour.h"
#include "engine/physics/force_mode.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/layers.h"
#include "engine/physics/oriented_box.h"
#include "engine/physics/physics_link.h"

namespace engine {

// Dynamic bodies move under Physics::Gravity() on each physics step and touch only static
// colliders (no body, or a kinematic one) on the layers of CollisionMask, "Ground" by default;
// they pass through each other. The body's shape is the first BoxCollider on its object (a point
// without one). Velocities are in world space; angular velocity in radians per second.
class Rigidbody : public Behaviour {
public:
    bool IsKinematic() const { return isKinematic_; }
    // Turning kinematic stops the body, so a piece taken back mid-fall starts still next time.
    void SetKinematic(bool kinematic);
    bool UseGravity() const { return useGravity_; }
    void SetUseGravity(bool use) { useGravity_ = use; }

    float Mass() const { return mass_; }
    // Must be above zero; other values are refused (logged).
    void SetMass(float mass);
    // Share of velocity lost per second; 0 keeps it.
    float Drag() const { return drag_; }
    void SetDrag(float drag) { drag_ = glm::max(drag, 0.0f); }
    float AngularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag) { angularDrag_ = glm::max(drag, 0.0f); }
    // Restitution of a landing, 0 (dead) to 1; slow touches never bounce.
    float Bounciness() const { return bounciness_; }
    void SetBounciness(float value) { bounciness_ = glm::clamp(value, 0.0f, 1.0f); }
    float Friction() const { return friction_; }
    void SetFriction(float value) { friction_ = glm::max(value, 0.0f); }
    LayerMask CollisionMask() const { return collisionMask_; }
    void SetCollisionMask(LayerMask mask) { collisionMask_ = mask; }

    glm::vec3 Velocity() const { return velocity_; }
    void SetVelocity(const glm::vec3& velocity);
    glm::vec3 AngularVelocity() const { return angularVelocity_; }
    void SetAngularVelocity(const glm::vec3& radiansPerSecond);
    // Ignored while kinematic.
    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);

    bool IsSleeping() const { return sleeping_; }
    void WakeUp();
    void Sleep();

    // The body's shape now: its first BoxCollider's world box, or a unit box at its origin.
    OrientedBox ShapeBox() const;
    // The inverse of the inertia tensor in world space of a solid box of the body's mass.
    glm::mat3 InverseInertia(const OrientedBox& box) const;
    glm::mat3 InverseInertiaWorld() const { return InverseInertia(ShapeBox()); }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class BodySimulator;
    friend class PhysicsWorld;
    void Unregister();

    bool isKinematic_ = false;
    bool useGravity_ = true;
    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    float bounciness_ = 0.2f;
    float friction_ = 0.6f;
    LayerMask collisionMask_ = LayerMask::Of(Layers::kGround);
    glm::vec3 velocity_{0.0f};
    glm::vec3 angularVelocity_{0.0f};
    glm::vec3 force_{0.0f};
    glm::vec3 torque_{0.0f};
    bool sleeping_ = false;
    float stillSeconds_ = 0.0f;
    PhysicsLink link_;
};

}  // namespace engine
