// Base of the pooled particle effects: plays its system and goes back to the pool when it stops.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "engine/particles/particle_system.h"
#include "game/framework/pool/poolable_object.h"

class PooledParticle : public PoolableObject {
public:
    engine::Ref<engine::ParticleSystem> particle;
    bool isParticlePlayed = false;

    // Moves to pos (world) and plays.
    void Play(const glm::vec3& pos);
    // Plays where the effect stands.
    void Play();

    void Update() override;
    void CleanUp() override;
};
