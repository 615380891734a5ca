// How an upgrade button looks while held, idle and switched off: its card colour swapped, or
// the whole button scaled, and optionally its label pushed down.
#pragma once

#include <optional>

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/core/color.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

class UiPelloUpgradeButtonAnimation : public engine::Behaviour {
public:
    enum class AnimationType { Pressed = 0, Scale = 1 };

    engine::Ref<engine::Button> button;
    // The card; its "pictures" are the card's colours.
    engine::Ref<engine::Image> image;
    std::optional<engine::Color> normalSprite, pressedSprite, disableSprite;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    bool hideOnDisable = false;
    AnimationType animationType = AnimationType::Pressed;
    bool useText = false;
    // Interface elements are placed by their rectangles, so the label moves by its anchored position.
    engine::Ref<engine::RectTransform> text;
    float textMoveAmount = 20.0f;
    float targetScale = 0.92f;
    glm::vec2 textStartPos{0.0f};
    glm::vec3 startScale{1.0f};
    bool lastInteractableStatus = false;
    bool isInitialized = false;
    bool resetSpriteOnEnable = false;

    bool isPressed() const { return animationType == AnimationType::Pressed; }
    bool isScale() const { return animationType == AnimationType::Scale; }

    // Listens to the button's presses and takes the rest values, once.
    void Start() override;
    void OnEnable() override;
    // Follows interactable changes made by anyone.
    void Update() override;

    void OnPointerDown();
    void OnPointerUp();
    // Puts the look back to what the interactable flag says; called after code changes it.
    void CheckButtonStatus();

private:
    void Show(const std::optional<engine::Color>& sprite);
    void Hide();
    void UnHide();
};
