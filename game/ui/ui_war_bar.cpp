// The war bar starts empty at each appearance and slides far left as it fades out.
#include "game/ui/ui_war_bar.h"

#include "engine/core/game_object.h"
#include "game/ui/ui_bar_motion.h"

// Fades and slides the bar, and listens to the static event only from Appear until Disappear. Both
// share the two tweens, and an animated Appear records the place that a later instant one
// restores. The durations passed in are ignored; the times are fixed here.
float UiWarBar::CalculateRatio(float amount) const { return UiBarMotion::Share(amount, MaxLimit); }

void UiWarBar::Appear(bool isInstant, float) {
    ResetBar(MaxLimit);
    // Dropping the old subscription first keeps a repeated Appear from handling each amount twice.
    OnUpdateBar.Unsubscribe(this);
    OnUpdateBar.Subscribe(this, [this](float amount) { _UpdateBar(amount); });
    auto* rect = gameObject().GetComponent<engine::RectTransform>();
    // A tween still running from before would overwrite the alpha and position set below.
    fade_.Kill();
    move_.Kill();
    if (isInstant) {
        if (canvasGroup) canvasGroup->alpha = 1.0f;
        if (isStartPosChanged && rect) {
            isStartPosChanged = false;
            rect->anchoredPosition = startPos;
        }
        return;
    }
    isStartPosChanged = true;
    if (rect) startPos = rect->anchoredPosition;
    fade_ = UiBarMotion::Fade(canvasGroup, 1.0f, 0.15f);
    if (rect) move_ = UiBarMotion::Slide(rect, startPos, 0.3f);
}

void UiWarBar::Disappear(bool isInstant, float) {
    OnUpdateBar.Unsubscribe(this);
    UiBarMotion::Leave(gameObject().GetComponent<engine::RectTransform>(), canvasGroup, fade_, move_, isInstant,
                       {0.4f, 30.0f, 0.3f});
}
