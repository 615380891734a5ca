// A particle system as logic: emission over its duration, live particles, play and stop.
#pragma once

#include <span>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/particles/particle.h"
#include "engine/particles/particle_settings.h"

namespace engine {

// Particles live in world space from the object's position at their birth; random draws go
// through engine::Random, so a seeded run repeats exactly. Simulated in LateUpdate, after the
// frame's moves, on scaled time unless the settings ask for real time.
class ParticleSystem : public Behaviour {
public:
    // Throws std::invalid_argument naming the first field out of range.
    void SetSettings(ParticleSettings settings);
    const ParticleSettings& Settings() const { return settings_; }

    // Starts a fresh cycle; does nothing while already playing.
    void Play();
    // Emission ends; live particles finish their lives.
    void Stop();
    void StopAndClear();
    // Removes the live particles only.
    void Clear();
    // Emits count particles at once, playing or not.
    void Emit(int count);

    // From Play until Stop, or until a non-looping system has run its duration and its last
    // particle has died.
    bool IsPlaying() const { return playing_; }
    bool IsEmitting() const { return emitting_; }
    // Emitting or any particle still alive.
    bool IsAlive() const { return emitting_ || !particles_.empty(); }
    // Seconds into the current cycle.
    float CycleTime() const { return time_; }

    std::span<const Particle> Particles() const { return particles_; }
    // For effects that steer live particles between simulation steps; a particle whose age
    // reaches its lifetime dies at the next step.
    std::span<Particle> MutableParticles() { return particles_; }

    // Ages, moves and emits for deltaSeconds; LateUpdate calls it with the frame's time.
    void Simulate(float deltaSeconds);

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void AgeParticles(float deltaSeconds);
    void RunEmission(float deltaSeconds);
    void EmitDuring(float from, float to, bool cycleEnds);
    void Spawn();

    ParticleSettings settings_;
    std::vector<Particle> particles_;
    float time_ = 0.0f;
    float rateCarry_ = 0.0f;
    bool playing_ = false;
    bool emitting_ = false;
};

}  // namespace engine
