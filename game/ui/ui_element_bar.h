// Base of the bars: a fill for the ratio of an amount to the bar's limit, an optional number
// label, and an icon that pulses while the bar is full.
#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/ui/ui_element.h"

class UiElementBar : public UiElement {
public:
    float MaxLimit = 1.0f;
    engine::Ref<engine::Image> fill;
    bool useIcon = false;
    engine::Ref<engine::RectTransform> icon;
    bool useIconAnimation = false;
    bool useText = false;
    engine::Ref<engine::Text> stackText;
    bool showRatio = false;
    bool showMaxLimit = false;

    virtual float CalculateRatio(float amount) const;
    virtual void _UpdateBar(float currentAmount);
    void ResetBar(float maxLimit);
    void ResetBar();
    bool IconPulsing() const { return iconTween.IsActive(); }

    // The label's text for an amount: "%50" for half with showRatio, "5/10" with showMaxLimit.
    std::string TextFor(float amount, float ratio) const;

protected:
    engine::Tween iconTween;

private:
    void UpdateIcon(float amount);
};
