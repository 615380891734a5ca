// The press feedback of an upgrade button.
#include "game/ui/ui_pello_upgrade_button_animation.h"

#include "engine/core/game_object.h"

// Swaps the card colour or scales the button to match presses and the button's interactable flag.
// Start records the rest position and scale that a release returns to; presses arrive through the
// button's events, while Update polls the flag and acts on a change. Code that changes the flag
// can call CheckButtonStatus to redraw at once. A colour that is not set leaves the card as it is.
void UiPelloUpgradeButtonAnimation::Start() {
    if (button) {
        button->onPointerDown.Subscribe(this, [this] { OnPointerDown(); });
        button->onPointerUp.Subscribe(this, [this] { OnPointerUp(); });
    }
    if (useText && text) textStartPos = text->anchoredPosition;
    if (isScale()) startScale = transform().LocalScale();
    if (button && !button->interactable && disableSprite) {
        Show(disableSprite);
        Hide();
    }
    // The face now matches the flag: a button switched off in its first frame must grey too.
    if (button) lastInteractableStatus = button->interactable;
    isInitialized = true;
}

void UiPelloUpgradeButtonAnimation::OnEnable() {
    // Has no effect until Start has run.
    if (isInitialized && resetSpriteOnEnable) Show(normalSprite);
}

void UiPelloUpgradeButtonAnimation::Update() {
    if (!button) return;
    // The button's own flag: a panel fading out does not grey its buttons.
    const bool interactable = button->interactable;
    if (interactable == lastInteractableStatus) return;
    lastInteractableStatus = interactable;
    // Without a disabled colour the work stops here, so hideOnDisable has no effect on a change
    // either.
    if (!disableSprite) return;
    if (interactable) {
        Show(normalSprite);
        UnHide();
    } else {
        Show(disableSprite);
        Hide();
    }
}

void UiPelloUpgradeButtonAnimation::OnPointerDown() {
    if (!button) return;
    if (!button->IsInteractable()) {
        if (isPressed()) Show(disableSprite);
        return;
    }
    if (isPressed()) Show(pressedSprite);
    // Measured from the rest position, so repeated presses do not add up: a label resting at y 5
    // goes to -15 with the default 20.
    if (useText && text) text->anchoredPosition = textStartPos - glm::vec2(0.0f, textMoveAmount);
    if (isScale()) transform().SetLocalScale(glm::vec3(targetScale));
}

void UiPelloUpgradeButtonAnimation::OnPointerUp() { CheckButtonStatus(); }

void UiPelloUpgradeButtonAnimation::CheckButtonStatus() {
    // Reads the button's own flag, unlike the press test, which asks IsInteractable.
    if (isPressed()) Show(button && button->interactable ? normalSprite : disableSprite);
    if (useText && text) text->anchoredPosition = textStartPos;
    if (isScale()) transform().SetLocalScale(startScale);
}

void UiPelloUpgradeButtonAnimation::Show(const std::optional<engine::Color>& sprite) {
    if (image && sprite) image->color = *sprite;
}

void UiPelloUpgradeButtonAnimation::Hide() {
    if (!hideOnDisable || !canvasGroup) return;
    canvasGroup->alpha = 0.0f;
    canvasGroup->interactable = false;
    canvasGroup->blocksRaycasts = false;
}

void UiPelloUpgradeButtonAnimation::UnHide() {
    if (!hideOnDisable || !canvasGroup) return;
    canvasGroup->alpha = 1.0f;
    canvasGroup->interactable = true;
    canvasGroup->blocksRaycasts = true;
}
