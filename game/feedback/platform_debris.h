// The wood chips and dust a platform throws off when it is blown up; a pooled effect.
#pragma once

#include <span>

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "engine/particles/particle_system.h"
#include "game/feedback/pooled_particle.h"

// `particle` throws the chips; the dust puff is a child system.
class PlatformDebris : public PooledParticle {
public:
    // Chips and puffs per unit of the platform's reach, within these bounds.
    static constexpr float kChipsPerUnit = 6.0f;
    static constexpr int kMinChips = 18, kMaxChips = 60;
    static constexpr float kDustPerUnit = 3.0f;
    static constexpr int kMinDust = 10, kMaxDust = 30;

    engine::Ref<engine::ParticleSystem> dust;

    // Takes a copy from the pool and plays it over the footprint of the platform's pieces;
    // null when there is no piece or no pooled copy.
    static PlatformDebris* PlayOver(std::span<const glm::vec3> piecePositions);

    // Spreads both systems over a disc of this radius around centre (world), then plays them.
    void Play(const glm::vec3& centre, float radius);

    // Back to the pool once the chips and the dust have both settled.
    void Update() override;
};
