// The pooled effects a minion shows: a puff when it appears, the merge label and burst, landing dust.
#include "game/feedback/dust_particle.h"
#include "game/feedback/merge_particle.h"
#include "game/feedback/merge_text.h"
#include "game/feedback/puf_particle.h"
#include "game/framework/pool/object_pooler.h"
#include "game/minions/minion_controller.h"

namespace {

// Borrows effects from the shared object pool and plays them at a world position read from the
// minion's transform at the moment of the call. When the pool hands back null the effect is
// skipped and the minion carries on.
constexpr glm::vec3 kPuffOffset{0.0f, 1.0f, 0.0f};
constexpr glm::vec3 kMergeTextOffset{0.0f, 2.0f, 0.0f};

template <class T>
void PlayParticle(const glm::vec3& pos) {
    if (T* effect = ObjectPooler::GetPooledObject<T>()) effect->Play(pos);
}

}  // namespace

void MinionController::PlayPuff() const { PlayParticle<PufParticle>(transform().Position() + kPuffOffset); }

void MinionController::PlayMergeEffects() const {
    // Read once, so the label and the burst share one origin, with the label 2 units above it.
    const glm::vec3 here = transform().Position();
    if (MergeText* text = ObjectPooler::GetPooledObject<MergeText>()) text->Play(here + kMergeTextOffset);
    PlayParticle<MergeParticle>(here);
}

void MinionController::PlayDust() const { PlayParticle<DustParticle>(transform().Position()); }
