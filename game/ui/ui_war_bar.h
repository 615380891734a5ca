// A bar fed through its class's event, reset each time it appears; it slides far off to the
// left as it fades out and comes back to where it was.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/event.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "game/ui/ui_element_bar.h"

class UiWarBar : public UiElementBar {
public:
    static inline engine::Event<float> OnUpdateBar;
    static void UpdateBar(float amount) { OnUpdateBar(amount); }

    engine::Ref<engine::CanvasGroup> canvasGroup;
    glm::vec2 startPos{0.0f};
    bool isStartPosChanged = false;

    float CalculateRatio(float amount) const override;
    void Appear(bool isInstant, float duration) override;
    void Disappear(bool isInstant, float duration) override;

private:
    engine::Tween fade_;
    engine::Tween move_;
};
