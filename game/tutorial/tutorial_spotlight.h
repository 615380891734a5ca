// The darkened frozen scene of a lesson, with a lit hole around what the hand points at.
#pragma once

#include <array>
#include <optional>

#include "engine/core/ref.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_rect.h"

class TutorialSpotlight : public engine::Behaviour {
public:
    static constexpr float kFadeTime = 0.3f;  // real seconds
    // Canvas units of light around the hole's element.
    static constexpr float kMargin = 16.0f;
    static constexpr float kRingWidth = 8.0f;

    engine::Ref<engine::Canvas> canvas;
    // Fades the whole dim; never blocks touches, so the lesson's tap reaches the game.
    engine::Ref<engine::CanvasGroup> group;
    // Bottom, top, left and right of the hole.
    std::array<engine::Ref<engine::RectTransform>, 4> shades;
    // The gold frame of the hole: bottom, top, left, right.
    std::array<engine::Ref<engine::RectTransform>, 4> ring;

    // Darkens everything but the hole (screen pixels, y up); all of it without one.
    void Show(std::optional<engine::UiRect> screenHole);
    void Hide();
    // Moves the hole without a fade.
    void Layout(std::optional<engine::UiRect> screenHole);

private:
    void LayoutInCanvas(std::optional<engine::UiRect> hole);
    void Fade(float to);

    engine::Tween fade_;
};
