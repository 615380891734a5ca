// Playing a pooled particle effect and handing it back once its system has stopped.
#include "game/feedback/pooled_particle.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"

void PooledParticle::Play(const glm::vec3& pos) {
    transform().SetPosition(pos);
    Play();
}

void PooledParticle::Play() {
    if (engine::ParticleSystem* system = particle.Get()) {
        system->Play();
    } else {
        engine::Log::Error("\"" + gameObject().Name() + "\" has no particle system to play");
    }
    isParticlePlayed = true;
}

// An effect without a system counts as stopped, so it never stays out of the pool.
void PooledParticle::Update() {
    if (!isParticlePlayed) return;
    engine::ParticleSystem* system = particle.Get();
    if (system && system->IsPlaying()) return;
    isParticlePlayed = false;
    Deactivate();
}

void PooledParticle::CleanUp() {
    PoolableObject::CleanUp();
    isParticlePlayed = false;
}
