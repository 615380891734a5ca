// Swapping the icon with a small pop, on the real clock: the cross shows while time stands still.
#include "game/ui/ui_stick_controller.h"

#include "engine/tween/tweens.h"

void UiStickController::ToCross() { Show(true); }

void UiStickController::ToStick() { Show(false); }

void UiStickController::Show(bool showCross) {
    if (stick) stick->SetActive(!showCross);
    if (cross) cross->SetActive(showCross);
    pop_.Kill();
    transform().SetLocalScale(glm::vec3(1.0f));
    pop_ = engine::Tweens::PunchScale(&transform(), glm::vec3(0.18f), 0.25f, 0, 0.0f).SetUnscaled();
}
