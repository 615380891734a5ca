// The girl's reveal: the voxel figure flattens away and the finished girl starts to dance.
#pragma once

#include "engine/anim/animator.h"
#include "engine/core/ref.h"
#include "game/bonus/bonus_animation_base.h"

class BonusGirlAnimation : public BonusAnimationBase {
public:
    static constexpr float kFlattenSeconds = 0.3f;
    static constexpr float kDanceDelay = 0.3f;
    static constexpr const char* kDance = "Dance";

    engine::Ref<engine::Animator> animator;

protected:
    void StartPrepare() override;
    void FinalAnimation() override;
};
