// An idle pulse or shake of an interface piece, for as long as it is shown.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/behaviour.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

class UiAnimation : public engine::Behaviour {
public:
    enum class AnimationType { Scale = 0, Shake = 1 };

    AnimationType animationType = AnimationType::Scale;
    bool loop = true;
    engine::Ease easeType = engine::Ease::Linear;
    float duration = 2.0f;
    float targetScale = 1.1f;
    float strength = 10.0f;
    int vibrato = 5;
    float randomness = 50.0f;

    bool isShake() const { return animationType == AnimationType::Shake; }
    bool isScale() const { return animationType == AnimationType::Scale; }

    void OnEnable() override;
    // Back to the rest scale and rotation.
    void OnDisable() override;

private:
    void PlayScale();
    void PlayShake();

    engine::Tween currentTween;
    float startScale = 1.0f;
    glm::quat startRotation{1.0f, 0.0f, 0.0f, 0.0f};
};
