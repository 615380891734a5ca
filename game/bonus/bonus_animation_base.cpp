// The common reveal: the finished look springs up from 0.8 of its size, then the voxels go.
#include "game/bonus/bonus_animation_base.h"

#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"

// Has to run before FinalAnimation, which grows the look back to the scale recorded here, before
// anything shrinks it.
void BonusAnimationBase::StartPrepare() {
    engine::Transform* visual = visualParent.Get();
    if (!visual) return;
    startScale = visual->LocalScale();
    visual->gameObject().SetActive(false);
}

void BonusAnimationBase::FinalAnimation() {
    engine::Transform* visual = visualParent.Get();
    if (!visual) return;
    visual->gameObject().SetActive(true);
    visual->SetLocalScale(glm::vec3(kStartScale));
    // Captured by value in place of this, so the callback does not depend on the component
    // outliving the tween.
    const engine::Ref<engine::Transform> voxels = voxelParent;
    engine::Tweens::Scale(visualParent, startScale, kGrowSeconds)
        .SetEase(engine::Ease::OutBack)
        .OnComplete([voxels] {
            // Hidden only once the growth ends, so the voxels stay up meanwhile.
            if (engine::Transform* v = voxels.Get()) v->gameObject().SetActive(false);
        });
}
