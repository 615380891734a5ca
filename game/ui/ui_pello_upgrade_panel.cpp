// Panel fades are on game time: while the game is frozen the panel keeps its look.
#include "game/ui/ui_pello_upgrade_panel.h"

#include "engine/tween/tweens.h"

// Fades a row of upgrade buttons in and out through one canvas group, on request from a static
// event. Awake subscribes and OnDestroy unsubscribes; SetStatus passes each request to SetEnable
// or SetDisable. Those two share fade_, so a new request kills the running fade and the next one
// starts from the alpha the group has then. A hide turns input off at once, while a faded show
// turns it on only when the fade completes.
void UiPelloUpgradePanel::Awake() {
    SetUpgradePanelStatus.Subscribe(this, [this](bool isEnable, bool isInstant) { SetStatus(isEnable, isInstant); });
}

void UiPelloUpgradePanel::OnDestroy() { SetUpgradePanelStatus.Unsubscribe(this); }

// Appearing only prepares the buttons. Visibility is left to SetStatus, so both arguments are
// ignored.
void UiPelloUpgradePanel::Appear(bool, float) { Initialize(); }

void UiPelloUpgradePanel::SetStatus(bool isEnable, bool isInstant) {
    if (isEnable) {
        SetEnable(isInstant);
    } else {
        SetDisable(isInstant);
    }
}

void UiPelloUpgradePanel::SetEnable(bool isInstant) {
    if (!cg) return;
    fade_.Kill();
    if (isInstant) {
        cg->interactable = cg->blocksRaycasts = true;
        cg->alpha = 1.0f;
        return;
    }
    // The callbacks hold their own Ref and test it on each use, since the group may go away before
    // the 0.3 s are over.
    const engine::Ref<engine::CanvasGroup> group = cg;
    fade_ = engine::Tweens::Float(
                group, [group] { return group ? group->alpha : 1.0f; },
                [group](float a) {
                    if (group) group->alpha = a;
                },
                1.0f, 0.3f)
                .OnComplete([group] {
                    if (group) group->interactable = group->blocksRaycasts = true;
                });
}

void UiPelloUpgradePanel::SetDisable(bool isInstant) {
    if (!cg) return;
    fade_.Kill();
    cg->interactable = cg->blocksRaycasts = false;
    if (isInstant) {
        cg->alpha = 0.0f;
        return;
    }
    const engine::Ref<engine::CanvasGroup> group = cg;
    fade_ = engine::Tweens::Float(
        group, [group] { return group ? group->alpha : 0.0f; },
        [group](float a) {
            if (group) group->alpha = a;
        },
        0.0f, 0.3f);
}

void UiPelloUpgradePanel::Initialize() {
    // Two passes, so each button is initialised before the first Refresh runs.
    for (const auto& button : upgradeButtons) {
        if (button) button->Initialize();
    }
    for (const auto& button : upgradeButtons) {
        if (button) button->Refresh();
    }
}

void UiPelloUpgradePanel::RefreshButtons() {
    for (const auto& button : upgradeButtons) {
        if (button) button->Refresh();
    }
    for (const auto& animation : upgradeButtonAnimations) {
        if (animation) animation->CheckButtonStatus();
    }
}
