// Ordinary buttons press like the upgrade cards, without hiding and without a disabled press.
#include "game/ui/ui_button_animation.h"

#include "engine/core/game_object.h"

// Start records the rest colour, text position and scale, then listens to the button. A press
// moves away from those saved values and a release restores them, while Update watches for the
// button being enabled or disabled. The values called sprites are optional colours applied to the
// image.
void UiButtonAnimation::Start() {
    if (image) startSprite = image->color;
    if (isPressed()) normalSprite = startSprite;
    if (useText && text) textStartPos = text->anchoredPosition;
    if (isScale()) startScale = transform().LocalScale();
    if (button) {
        button->onPointerDown.Subscribe(this, [this] { OnPointerDown(); });
        button->onPointerUp.Subscribe(this, [this] { Refresh(); });
        lastInteractableStatus = button->interactable;
        if (!button->interactable && disableSprite) Show(disableSprite);
    }
    isInitialized = true;
}

void UiButtonAnimation::OnEnable() {
    // The first enable comes before Start has recorded the normal colour, so the reset waits for
    // isInitialized.
    if (isInitialized && resetSpriteOnEnable) Show(normalSprite);
}

void UiButtonAnimation::Update() {
    // The flag is compared every frame, and the colour is touched only on a change.
    if (!button || button->interactable == lastInteractableStatus) return;
    lastInteractableStatus = button->interactable;
    if (!disableSprite) return;
    if (lastInteractableStatus) {
        Show(isScale() ? pressedSprite : startSprite);
    } else {
        Show(disableSprite);
    }
}

void UiButtonAnimation::OnPointerDown() {
    if (!button || !button->IsInteractable()) return;
    if (isPressed()) Show(pressedSprite);
    // The offset is taken from the saved position, so repeated presses do not push the text
    // further down.
    if (useText && text) text->anchoredPosition = textStartPos - glm::vec2(0.0f, textMoveAmount);
    if (isScale()) transform().SetLocalScale(startScale * targetScale);
}

// The button's own flag: a press that starts the panel's fade-out must still come back to rest.
void UiButtonAnimation::Refresh() {
    if (!button || !button->interactable) return;
    if (isPressed()) Show(normalSprite);
    if (useText && text) text->anchoredPosition = textStartPos;
    if (isScale()) transform().SetLocalScale(startScale);
}

void UiButtonAnimation::Show(const std::optional<engine::Color>& sprite) {
    // An unset colour leaves the image as it is.
    if (image && sprite) image->color = *sprite;
}
