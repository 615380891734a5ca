// The blackout's fades: in, the title pops up as the cover closes; out, it holds, the title
// shrinks just before the cover clears, and only then may touches reach the game again. A cover
// asked for cancels a pending fade-out; a fade-out never cancels a fade-in, whose callback (the
// scene swap) must still run.
#include "game/ui/ui_loading_blackout.h"

#include "engine/tween/tweens.h"
#include "game/flow/settings_manager.h"

void UiLoadingBlackout::Awake() { Group().alpha = 1.0f; }

// Once the permanent managers all exist.
void UiLoadingBlackout::Start() { CheckVersion(); }

engine::CanvasGroup& UiLoadingBlackout::Group() {
    if (!group_) {
        group_ = gameObject().GetComponent<engine::CanvasGroup>();
        if (!group_) group_ = gameObject().AddComponent<engine::CanvasGroup>();
    }
    return *group_;
}

void UiLoadingBlackout::CheckVersion() {
    const bool settings = SettingsManager::HasInstance();
    if (versionLabel) versionLabel->text = settings ? SettingsManager::VersionText() : std::string();
    if (devModeMarker) devModeMarker->SetActive(settings && SettingsManager::DevMode());
}

void UiLoadingBlackout::FadeIn(std::function<void()> onComplete, bool isInstant) {
    engine::CanvasGroup& group = Group();
    group.blocksRaycasts = true;
    group.interactable = true;
    fadeOut_.Kill();
    if (isInstant) {
        group.alpha = 1.0f;
        if (onComplete) onComplete();
        return;
    }
    if (titleImage) titleImage->transform().SetLocalScale(glm::vec3(0.0f));
    ScaleTitle(1.0f, 0.0f);
    const engine::Ref<engine::CanvasGroup> target = &group;
    fadeIn_ = engine::Tweens::Float(
                target, [target] { return target ? target->alpha : 1.0f; },
                [target](float a) {
                    if (target) target->alpha = a;
                },
                1.0f, fadeTime)
                .SetEase(engine::Ease::Linear)
                .SetUnscaled()
                .OnComplete([done = std::move(onComplete)] {
                    if (done) done();
                });
}

void UiLoadingBlackout::FadeOut(std::function<void()> onComplete, bool isInstant) {
    engine::CanvasGroup& group = Group();
    fadeOut_.Kill();
    if (isInstant) {
        // As the animated fade does: an invisible cover must not swallow touches.
        group.alpha = 0.0f;
        group.blocksRaycasts = false;
        group.interactable = false;
        if (onComplete) onComplete();
        return;
    }
    ScaleTitle(0.0f, duration - 0.1f);
    const engine::Ref<engine::CanvasGroup> target = &group;
    fadeOut_ = engine::Tweens::Float(
                target, [target] { return target ? target->alpha : 0.0f; },
                [target](float a) {
                    if (target) target->alpha = a;
                },
                0.0f, fadeTime)
                .SetDelay(duration)
                .SetEase(engine::Ease::Linear)
                .SetUnscaled()
                .OnComplete([target, done = std::move(onComplete)] {
                    if (target) {
                        target->blocksRaycasts = false;
                        target->interactable = false;
                    }
                    if (done) done();
                });
}

void UiLoadingBlackout::ScaleTitle(float to, float delay) {
    titleTween_.Kill();
    if (!titleImage) return;
    titleTween_ = engine::Tweens::Scale(&titleImage->transform(), to, 0.2f).SetDelay(delay).SetUnscaled();
}
