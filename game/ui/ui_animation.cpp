// The pulse swings out by the target scale and back; the shake jolts the rotation about z.
#include "game/ui/ui_animation.h"

#include "engine/core/transform.h"
#include "engine/tween/tweens.h"

// Enabling saves the current scale and rotation as the rest pose and starts one tween; disabling
// kills it and restores that pose.
void UiAnimation::OnEnable() {
    startScale = transform().LocalScale().x;
    startRotation = transform().LocalRotation();
    if (isScale()) {
        PlayScale();
    } else {
        PlayShake();
    }
}

void UiAnimation::OnDisable() {
    // The tween dies first, so it cannot write over the restored pose.
    currentTween.Kill();
    transform().SetLocalScale(glm::vec3(startScale));
    transform().SetLocalRotation(startRotation);
}

void UiAnimation::PlayScale() {
    currentTween.Kill();
    // A punch takes an offset, not a final size: from a rest of 1.0, a target of 1.1 gives 0.1.
    currentTween = engine::Tweens::PunchScale(&transform(), glm::vec3(targetScale - startScale), duration, 0, 0.0f);
    if (loop) currentTween.SetLoops(-1).SetEase(easeType);
}

void UiAnimation::PlayShake() {
    currentTween.Kill();
    currentTween = engine::Tweens::ShakeRotation(&transform(), duration, glm::vec3(0.0f, 0.0f, strength), vibrato,
                                                 randomness, true);
    if (loop) currentTween.SetLoops(-1).SetEase(easeType);
}
