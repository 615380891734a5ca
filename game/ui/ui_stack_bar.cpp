// The stack bar fades in at its place and slides half a unit left as it fades out.
#include "game/ui/ui_stack_bar.h"

#include "engine/core/game_object.h"
#include "game/ui/ui_bar_motion.h"

// Shows and hides a bar that listens to OnUpdateBar only between Appear and Disappear. Start
// records the resting position that Appear returns to, so it has to run before the bar is first
// moved. Both directions work on the same fade_ and move_ tweens, so a reversal replaces the
// motion under way.
float UiStackBar::CalculateRatio(float amount) const { return UiBarMotion::Share(amount, MaxLimit); }

void UiStackBar::Start() {
    if (auto* rect = gameObject().GetComponent<engine::RectTransform>()) startPos = rect->anchoredPosition;
}

void UiStackBar::Appear(bool isInstant, float) {
    // Dropping the old handler first keeps a repeated Appear from subscribing twice.
    OnUpdateBar.Unsubscribe(this);
    OnUpdateBar.Subscribe(this, [this](float amount) { _UpdateBar(amount); });
    auto* rect = gameObject().GetComponent<engine::RectTransform>();
    fade_.Kill();
    move_.Kill();
    if (isInstant) {
        if (canvasGroup) canvasGroup->alpha = 1.0f;
        if (rect) rect->anchoredPosition = startPos;
        return;
    }
    fade_ = UiBarMotion::Fade(canvasGroup, 1.0f, 0.15f);
    if (rect) move_ = UiBarMotion::Slide(rect, startPos, 0.3f);
}

void UiStackBar::Disappear(bool isInstant, float) {
    OnUpdateBar.Unsubscribe(this);
    UiBarMotion::Leave(gameObject().GetComponent<engine::RectTransform>(), canvasGroup, fade_, move_, isInstant,
                       {0.2f, 0.5f, 0.1f});
}

