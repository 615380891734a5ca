// The press feedback of an ordinary button: its colour swapped while held, or the button scaled,
// and optionally its label pushed down; greyed while the button is switched off.
#pragma once

#include <optional>

#include <glm/glm.hpp>

#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

class UiButtonAnimation : public engine::Behaviour {
public:
    enum class AnimationType { Pressed = 0, Scale = 1 };

    engine::Ref<engine::Button> button;
    // The face; its "pictures" are the face's colours.
    engine::Ref<engine::Image> image;
    std::optional<engine::Color> disableSprite, pressedSprite, normalSprite, startSprite;
    AnimationType animationType = AnimationType::Scale;
    bool useText = false;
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

    // Takes the rest values once and listens to the button's presses.
    void Start() override;
    void OnEnable() override;
    void Update() override;

    void OnPointerDown();
    // The pointer-up: the rest look again.
    void Refresh();

private:
    void Show(const std::optional<engine::Color>& sprite);
};
