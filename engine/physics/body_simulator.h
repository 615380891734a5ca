// Moves one dynamic body through a step: forces, integration, contacts with static boxes, sleep.
#pragma once

namespace engine {

class PhysicsWorld;
class Rigidbody;

class BodySimulator {
public:
    // Below these speeds (units/s, radians/s) for kStillSeconds while touching, a body sleeps.
    static constexpr float kSleepSpeed = 0.08f;
    static constexpr float kSleepSpin = 0.1f;
    static constexpr float kStillSeconds = 0.5f;
    // Touches slower than this do not bounce, so resting bodies settle instead of jittering.
    static constexpr float kBounceSpeed = 1.0f;

    static void Advance(Rigidbody& body, PhysicsWorld& world, float dt);
};

}  // namespace engine
