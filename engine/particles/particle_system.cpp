// Particle system life: settings checks, play and stop, ageing and the emission clock.
#include "engine/particles/particle_system.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/time/time.h"

namespace engine {

namespace {

// Runs the emission clock and the particles' lives. Simulate ages the existing particles before it
// emits, so one born in a step is first moved in the next. RunEmission cuts the step where a cycle
// ends, and EmitDuring spawns the bursts and the share of the rate for each piece. Emission may
// end before playing_ does, which then waits for the last particle to die.
void Require(bool ok, const char* field, const char* rule) {
    if (!ok) throw std::invalid_argument(std::string("ParticleSettings.") + field + " " + rule);
}

void Check(const ParticleSettings& s) {
    // A looping system with no duration would never use up its step in RunEmission.
    Require(s.duration > 0.0f, "duration", "must be above 0");
    // NormalizedAge divides by the lifetime, so zero must not get through.
    Require(s.lifetimeMin > 0.0f && s.lifetimeMin <= s.lifetimeMax, "lifetimeMin",
            "must be above 0 and at most lifetimeMax");
    Require(s.speedMin <= s.speedMax, "speedMin", "must be at most speedMax");
    Require(s.sizeMin >= 0.0f && s.sizeMin <= s.sizeMax, "sizeMin", "must be from 0 to sizeMax");
    Require(s.drag >= 0.0f, "drag", "must not be negative");
    Require(s.rateOverTime >= 0.0f, "rateOverTime", "must not be negative");
    Require(s.maxParticles >= 0, "maxParticles", "must not be negative");
    Require(s.radius >= 0.0f, "radius", "must not be negative");
    Require(s.coneAngle >= 0.0f && s.coneAngle <= 180.0f, "coneAngle", "must be from 0 to 180 degrees");
    for (const ParticleBurst& b : s.bursts) {
        Require(b.time >= 0.0f && b.time <= s.duration, "bursts.time", "must lie within the duration");
        Require(b.count >= 0, "bursts.count", "must not be negative");
    }
}

}  // namespace

void ParticleSystem::SetSettings(ParticleSettings settings) {
    // Checked before the assignment, so a throw leaves the old settings in force.
    Check(settings);
    settings_ = std::move(settings);
    if (static_cast<int>(particles_.size()) > settings_.maxParticles) particles_.resize(settings_.maxParticles);
}

void ParticleSystem::Play() {
    if (playing_) return;
    playing_ = emitting_ = true;
    time_ = 0.0f;
    rateCarry_ = 0.0f;
}

// Simulate ages particles whatever these flags say, so live ones still finish.
void ParticleSystem::Stop() { playing_ = emitting_ = false; }

void ParticleSystem::StopAndClear() {
    Stop();
    Clear();
}

void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) Spawn();
}

void ParticleSystem::AgeParticles(float dt) {
    // Drag 0.5 over 0.1 s keeps 0.95 of the speed; the clamp stops a large product from reversing
    // the velocity.
    const float keep = std::max(0.0f, 1.0f - settings_.drag * dt);
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity = (p.velocity + settings_.gravity * dt) * keep;
        p.position += p.velocity * dt;
        // A particle past its lifetime is still evaluated once before the erase below, so its age
        // is capped.
        float t = std::min(p.NormalizedAge(), 1.0f);
        p.size = p.startSize * (settings_.sizeOverLifetime.Empty() ? 1.0f : settings_.sizeOverLifetime.Evaluate(t));
        p.color = p.startColor * settings_.colorOverLifetime.Evaluate(t);
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

// Bursts due in [from, to) of the cycle (to included when the cycle ends there), then the rate.
void ParticleSystem::EmitDuring(float from, float to, bool cycleEnds) {
    for (const ParticleBurst& b : settings_.bursts) {
        // Leaving out the end of a piece keeps a burst on a step border from firing twice. The
        // piece that closes the cycle includes it, or a burst at exactly the duration would never
        // fire.
        if (b.time >= from && (b.time < to || (cycleEnds && b.time <= to))) Emit(b.count);
    }
    rateCarry_ += settings_.rateOverTime * (to - from);
    // Rate 10 with steps of 0.25 s adds 2.5: two spawn and 0.5 is carried, so the next step spawns
    // three.
    int whole = static_cast<int>(std::floor(rateCarry_));
    rateCarry_ -= static_cast<float>(whole);
    Emit(whole);
}

void ParticleSystem::RunEmission(float dt) {
    float remaining = dt;
    while (emitting_ && remaining > 0.0f) {
        const float left = settings_.duration - time_;
        // With duration 1, time_ at 0.9 and a step of 0.3, a looping system emits for 0.9 to 1 and
        // then for 0 to 0.2.
        const bool ends = remaining >= left;
        const float to = ends ? settings_.duration : time_ + remaining;
        EmitDuring(time_, to, ends);
        remaining = ends ? remaining - left : 0.0f;
        time_ = to;
        if (!ends) break;
        if (settings_.looping) {
            time_ = 0.0f;
        } else {
            emitting_ = false;
        }
    }
}

void ParticleSystem::Simulate(float dt) {
    AgeParticles(dt);
    RunEmission(dt);
    if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::OnEnable() {
    if (settings_.playOnEnable) Play();
}

// Switched off, a system forgets its particles, as a pooled effect must.
void ParticleSystem::OnDisable() { StopAndClear(); }

void ParticleSystem::LateUpdate() {
    Simulate(settings_.unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

}  // namespace engine
