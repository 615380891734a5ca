// The pop-up's scale tween is on game time, as the panel's own fades are.
#include "game/ui/ui_pello_popup_upgrade_panel.h"

#include "engine/input/input.h"
#include "engine/platform/platform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_raycaster.h"

void UiPelloPopupUpgradePanel::ActivatePanel() {
    UiPelloUpgradePanel* panel = upgradesPanel.Get();
    if (!panel) return;
    panel->transform().SetLocalScale(glm::vec3(0.0f));
    gameObject().SetActive(true);
    pop_.Kill();
    pop_ = engine::Tweens::Scale(&panel->transform(), initialScale, kPopTime).SetEase(engine::Ease::OutBack);
    panel->Activate(true, 0.0f, 0.0f);
    // The row's status follows the building; the pop-up's copy is always live while open. Its
    // cards show their state at once, greyed or not, as they were not watched while closed.
    panel->SetEnable(true);
    panel->RefreshButtons();
}

void UiPelloPopupUpgradePanel::DeactivatePanel() {
    pop_.Kill();
    gameObject().SetActive(false);
    if (upgradesPanel) upgradesPanel->transform().SetLocalScale(glm::vec3(0.0f));
}

void UiPelloPopupUpgradePanel::OnPointerDown(const engine::GameObject* hit) {
    if (hit == &gameObject()) DeactivatePanel();
}

void UiPelloPopupUpgradePanel::Update() {
    engine::Platform* platform = engine::Platform::Current();
    if (!platform) return;
    const glm::vec2 screen(static_cast<float>(platform->ScreenWidth()), static_cast<float>(platform->ScreenHeight()));
    for (const engine::Touch& touch : engine::Input::Touches()) {
        if (touch.phase != engine::TouchPhase::Began) continue;
        const engine::UiHit hit = engine::UiRaycaster::Raycast(touch.position, screen);
        OnPointerDown(hit.graphic ? &hit.graphic->gameObject() : nullptr);
        if (!IsOpen()) return;
    }
}
