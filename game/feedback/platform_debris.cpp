// Fitting the debris to a platform's size, playing it, and handing it back when it has settled.
#include "game/feedback/platform_debris.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "game/framework/pool/object_pooler.h"

namespace {

// A larger platform throws more, spread over its whole disc, so the debris reads the same.
void Fit(engine::ParticleSystem* system, float radius, float perUnit, int least, int most) {
    if (!system) return;
    engine::ParticleSettings settings = system->Settings();
    settings.radius = radius;
    const int count = std::clamp(static_cast<int>(std::lround(perUnit * radius)), least, most);
    settings.bursts = {{0.0f, count}};
    system->SetSettings(std::move(settings));
}

}  // namespace

PlatformDebris* PlatformDebris::PlayOver(std::span<const glm::vec3> piecePositions) {
    if (piecePositions.empty()) return nullptr;
    glm::vec3 lo = piecePositions.front(), hi = lo;
    for (const glm::vec3& p : piecePositions) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    PlatformDebris* debris = ObjectPooler::GetPooledObject<PlatformDebris>();
    if (debris) debris->Play(0.5f * (lo + hi), 0.5f * glm::length(glm::vec2(hi.x - lo.x, hi.z - lo.z)));
    return debris;
}

void PlatformDebris::Play(const glm::vec3& centre, float radius) {
    Fit(particle.Get(), radius, kChipsPerUnit, kMinChips, kMaxChips);
    Fit(dust.Get(), radius, kDustPerUnit, kMinDust, kMaxDust);
    if (engine::ParticleSystem* puff = dust.Get()) puff->Play();
    PooledParticle::Play(centre);
}

void PlatformDebris::Update() {
    const engine::ParticleSystem* puff = dust.Get();
    if (isParticlePlayed && puff && puff->IsPlaying()) return;
    PooledParticle::Update();
}
