// Continuing reloads the game scene under the blackout; later taps while it closes do nothing.
#include "game/ui/ui_panel_level_complete.h"

#include "engine/time/time.h"
#include "engine/tween/tweens.h"
#include "game/feedback/haptic_manager.h"
#include "game/flow/game_manager.h"

// Accepts a single tap per appearance, after a short wait. OnAppearStart rearms the tap and
// restores the card, an accepted tap asks for the next level and then has Leave shrink and fade
// the card, and OnDisappearStart shuts the tap window again.
void UiPanelLevelComplete::OnAppearStart() {
    isTapToContinueClicked = false;
    leave_.Kill();
    // Leave takes the card to alpha 0 and scale 0.92, so both are put back.
    if (content) {
        content->alpha = 1.0f;
        content->transform().SetLocalScale(glm::vec3(1.0f));
    }
    // A panel that starts to show at 10.0 takes taps from 10.8.
    tapsFrom_ = engine::Time::UnscaledElapsed() + kIgnoreTapsSeconds;
    if (gains) gains->CountUp();
}

void UiPanelLevelComplete::OnDisappearStart() {
    UiPanelBase::OnDisappearStart();
    // No clock reading reaches infinity, so taps are refused until the next OnAppearStart.
    tapsFrom_ = std::numeric_limits<double>::infinity();
}

void UiPanelLevelComplete::OnTapToContinueClick() {
    if (isTapToContinueClicked || engine::Time::UnscaledElapsed() < tapsFrom_) return;
    HapticManager::ButtonHaptic();
    isTapToContinueClicked = true;
    GameManager::NextLevel();
    // After the reload's sweep of tweens, which would stop it half-way.
    Leave();
}

void UiPanelLevelComplete::Leave() {
    engine::CanvasGroup* group = content.Get();
    if (!group) return;
    const engine::Ref<engine::CanvasGroup> target = group;
    leave_ = engine::Tweens::Float(
                 target, group->alpha, 0.0f, kLeaveSeconds,
                 [target](float a) {
                     if (target) target->alpha = a;
                 })
                 .SetEase(engine::Ease::InQuad)
                 .SetUnscaled();
    engine::Tweens::Scale(&group->transform(), 0.92f, kLeaveSeconds).SetEase(engine::Ease::InQuad).SetUnscaled();
}
