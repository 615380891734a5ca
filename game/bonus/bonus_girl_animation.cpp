// The girl is shown at once at her own size; the voxels flatten behind her, then she dances.
#include "game/bonus/bonus_girl_animation.h"

#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"
#include "game/framework/wait/wait.h"

// Hides the finished girl until the reveal, then shows her while the voxels are squashed in depth,
// and ends by triggering her dance through a chain of callbacks.
void BonusGirlAnimation::StartPrepare() {
    if (engine::Transform* visual = visualParent.Get()) visual->gameObject().SetActive(false);
}

void BonusGirlAnimation::FinalAnimation() {
    if (engine::Transform* visual = visualParent.Get()) visual->gameObject().SetActive(true);
    if (!voxelParent) return;
    // The callbacks run later, so they hold references and check them then, instead of relying on
    // this component.
    const engine::Ref<engine::Transform> voxels = voxelParent;
    const engine::Ref<engine::Animator> dancer = animator;
    engine::Tweens::Scale(voxelParent, glm::vec3(1.0f, 1.0f, 0.1f), kFlattenSeconds).OnComplete([voxels, dancer] {
        if (engine::Transform* v = voxels.Get()) v->gameObject().SetActive(false);
        // The dance is triggered about 0.6 seconds after the reveal: 0.3 flattening, then 0.3
        // waiting.
        Pello::WaitSystem::Wait::JustWait(kDanceDelay)->OnComplete([dancer] {
            if (engine::Animator* a = dancer.Get()) a->SetTrigger(kDance);
        });
    });
}
