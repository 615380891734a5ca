// Birth of one particle: start values and the shape's position and direction.
#include <algorithm>
#include <cmath>
#include <utility>

#include <glm/gtc/constants.hpp>

#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/particles/particle_system.h"

namespace engine {

namespace {

// Draws the start values of one particle and adds it to the system. Shape picks a local offset and
// a unit direction, using OnUnitSphere or InCone, and Spawn turns both by the object's rotation
// into world space. The draws follow a fixed order, so reordering them changes what a seeded run
// produces.
glm::vec3 OnUnitSphere() {
    float z = Random::Range(-1.0f, 1.0f);
    float angle = Random::Range(0.0f, glm::two_pi<float>());
    float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(angle), z, r * std::sin(angle)};
}

// A direction within `degrees` of +y, with an even spread over that cap.
glm::vec3 InCone(float degrees) {
    // Equal slices of height cover equal areas of a sphere, so a uniform y spreads evenly; 60
    // degrees gives y from 0.5 to 1.
    float y = Random::Range(std::cos(glm::radians(degrees)), 1.0f);
    float angle = Random::Range(0.0f, glm::two_pi<float>());
    // Rounding could take 1 - y * y just below zero, and the root would then be NaN.
    float r = std::sqrt(std::max(0.0f, 1.0f - y * y));
    return {r * std::cos(angle), y, r * std::sin(angle)};
}

// Local start offset and flight direction for the shape.
std::pair<glm::vec3, glm::vec3> Shape(const ParticleSettings& s) {
    switch (s.shape) {
        case ParticleShape::Cone: {
            glm::vec2 disc = Random::InsideUnitCircle() * s.radius;
            return {glm::vec3(disc.x, 0.0f, disc.y), InCone(s.coneAngle)};
        }
        case ParticleShape::Hemisphere: {
            glm::vec3 dir = OnUnitSphere();
            dir.y = std::abs(dir.y);
            return {dir * (s.radius * Random::Value()), dir};
        }
        case ParticleShape::Sphere: break;
    }
    glm::vec3 dir = OnUnitSphere();
    return {dir * (s.radius * Random::Value()), dir};
}

}  // namespace

void ParticleSystem::Spawn() {
    // At the limit the particle is dropped, not postponed, and no random number is drawn.
    if (static_cast<int>(particles_.size()) >= settings_.maxParticles) return;
    const ParticleSettings& s = settings_;
    auto [offset, dir] = Shape(s);
    const Transform& t = transform();
    const glm::quat rotation = t.Rotation();
    Particle p;
    p.position = t.Position() + rotation * offset;
    p.velocity = rotation * dir * Random::Range(s.speedMin, s.speedMax);
    p.lifetime = Random::Range(s.lifetimeMin, s.lifetimeMax);
    p.startSize = Random::Range(s.sizeMin, s.sizeMax);
    p.startColor = s.startColor;
    // An empty curve needs its own case here; an empty gradient already evaluates to white.
    p.size = p.startSize * (s.sizeOverLifetime.Empty() ? 1.0f : s.sizeOverLifetime.Evaluate(0.0f));
    p.color = p.startColor * s.colorOverLifetime.Evaluate(0.0f);
    particles_.push_back(p);
}

}  // namespace engine
