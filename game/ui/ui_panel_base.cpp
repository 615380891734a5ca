// Panel fades: a later fade replaces one still running, so a quick switch back cannot be undone
// by the old fade's completion.
#include "game/ui/ui_panel_base.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"

namespace {

// Fades a panel's canvas group between transparent and opaque, and ties input and activation to
// the two ends. Appear and Disappear share one tween handle, so each kills the fade it replaces
// before storing its own. The hooks for derived panels run from the tween's start and completion
// callbacks, not from the call itself. A fade reads its starting alpha from the group, so a
// reversal half-way carries on from there.
engine::Tween FadeGroup(engine::CanvasGroup& group, float to, float duration, float delay) {
    const engine::Ref<engine::CanvasGroup> target = &group;
    return engine::Tweens::Float(
               target, [target] { return target ? target->alpha : 0.0f; },
               [target](float a) {
                   if (target) target->alpha = a;
               },
               to, duration)
        .SetDelay(delay)
        .SetEase(engine::Ease::Linear)
        .SetUnscaled();
}

}  // namespace

bool UiPanelBase::ShowsIn(GameStates state) const {
    return std::find(appearStates.begin(), appearStates.end(), state) != appearStates.end();
}

void UiPanelBase::Awake() {
    gameObject().SetActive(false);
    engine::CanvasGroup& group = Group();
    group.alpha = 0.0f;
    group.blocksRaycasts = true;
    group.interactable = true;
}

// Adds the group when the object has none, so callers can use the reference without a test.
engine::CanvasGroup& UiPanelBase::Group() {
    if (!group_) {
        group_ = gameObject().GetComponent<engine::CanvasGroup>();
        if (!group_) group_ = gameObject().AddComponent<engine::CanvasGroup>();
    }
    return *group_;
}

float UiPanelBase::Appear(float delay) {
    gameObject().SetActive(true);
    fade_.Kill();
    engine::CanvasGroup& group = Group();
    const engine::Ref<UiPanelBase> self = this;
    fade_ = FadeGroup(group, 1.0f, appearTime, appearDelay + delay)
                .OnStart([self] {
                    if (self) self->OnAppearStart();
                })
                .OnComplete([self] {
                    if (!self) return;
                    // Restores what Disappear's start switched off; a panel brought back after
                    // that takes no input until this fade has ended.
                    self->Group().blocksRaycasts = true;
                    self->Group().interactable = true;
                    self->OnAppearEnd();
                });
    for (const auto& element : uiElements) {
        if (element) element->Activate(true, 0.0f, 0.0f);
    }
    // The argument is left out: with the default times and a delay of 0.3 this returns 0.5, though
    // the fade is set to end after 0.8.
    return appearTime + appearDelay;
}

float UiPanelBase::Disappear(float delay) {
    for (const auto& element : uiElements) {
        if (element) element->Deactivate(true, 0.0f, 0.0f);
    }
    fade_.Kill();
    const engine::Ref<UiPanelBase> self = this;
    fade_ = FadeGroup(Group(), 0.0f, disappearTime, disappearDelay + delay)
                .OnStart([self] {
                    if (!self) return;
                    self->Group().blocksRaycasts = false;
                    self->Group().interactable = false;
                    self->OnDisappearStart();
                })
                .OnComplete([self] {
                    if (!self) return;
                    self->OnDisappearEnd();
                    // Comes last, so the hook above still runs on an active object.
                    self->gameObject().SetActive(false);
                });
    return disappearTime + disappearDelay;
}
