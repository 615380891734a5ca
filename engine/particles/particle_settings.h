// How a particle system emits and how its particles live: timing, emission, shape and over-life curves.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/color.h"
#include "engine/particles/color_gradient.h"
#include "engine/tween/animation_curve.h"

namespace engine {

struct ParticleBurst {
    // Seconds into each cycle of the duration.
    float time = 0.0f;
    int count = 0;
};

// Where particles start and which way they fly; directions follow the object's rotation.
enum class ParticleShape {
    Sphere,      // anywhere in a ball of `radius`, flying outward in any direction
    Hemisphere,  // the upper half of that ball (toward the object's up)
    Cone,        // from a disc of `radius`, flying within `coneAngle` of the object's up
};

struct ParticleSettings {
    float duration = 1.0f;
    bool looping = false;
    // Play when the object is switched on.
    bool playOnEnable = false;
    // Real time instead of scaled game time.
    bool unscaledTime = false;

    // Start values are drawn uniformly from [min, max].
    float lifetimeMin = 1.0f, lifetimeMax = 1.0f;
    float speedMin = 1.0f, speedMax = 1.0f;
    float sizeMin = 1.0f, sizeMax = 1.0f;
    Color startColor{1.0f};

    // World acceleration, units per second squared.
    glm::vec3 gravity{0.0f};
    // Share of speed lost per second (0 none).
    float drag = 0.0f;

    float rateOverTime = 0.0f;
    std::vector<ParticleBurst> bursts;
    int maxParticles = 1000;

    ParticleShape shape = ParticleShape::Sphere;
    float radius = 0.0f;
    float coneAngle = 25.0f;

    // Multipliers over the particle's life 0..1; empty means 1 (white).
    AnimationCurve sizeOverLifetime;
    ColorGradient colorOverLifetime;
};

}  // namespace engine
