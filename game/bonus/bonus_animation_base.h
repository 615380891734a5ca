// The reveal of a finished bonus model: its smooth look takes the place of the voxel one.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

class BonusAnimationBase : public engine::Behaviour {
public:
    static constexpr float kStartScale = 0.8f;
    static constexpr float kGrowSeconds = 0.5f;

    // Set by the model's template.
    engine::Ref<engine::Transform> visualParent;
    engine::Ref<engine::Transform> voxelParent;
    glm::vec3 startScale{1.0f};

    // Hides the finished look until the reveal.
    void Init() { StartPrepare(); }
    void Animate() { FinalAnimation(); }

protected:
    virtual void StartPrepare();
    virtual void FinalAnimation();
};
