// Numbers in the shortest general form, so 0.5 of a bar prints as "%50".
#include "game/ui/ui_element_bar.h"

#include <cstdio>

#include "engine/tween/tweens.h"

namespace {

std::string General(float value) {
    // %g keeps six significant digits, so 1234567 prints as 1.23457e+06.
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

}  // namespace

// A bar has to override this to show partial fills; the base leaves it empty below the limit.
float UiElementBar::CalculateRatio(float) const { return 0.0f; }

std::string UiElementBar::TextFor(float amount, float ratio) const {
    // The ratio form wins when both flags are set.
    if (showRatio) return "%" + General(ratio * 100.0f);
    return showMaxLimit ? General(amount) + "/" + General(MaxLimit) : General(amount);
}

void UiElementBar::_UpdateBar(float currentAmount) {
    const float ratio = CalculateRatio(currentAmount);
    // At the limit the fill is exactly 1 whatever the ratio rounds to. It is set before
    // UpdateIcon, which compares it with 1.
    if (fill) fill->fillAmount = currentAmount == MaxLimit ? 1.0f : ratio;
    if (useText && stackText) stackText->text = TextFor(currentAmount, ratio);
    UpdateIcon(currentAmount);
}

void UiElementBar::UpdateIcon(float amount) {
    if (!useIcon || !useIconAnimation || !icon) return;
    if (amount == MaxLimit) {
        // Repeated updates at the limit keep the running pulse instead of restarting it.
        if (!iconTween.IsActive()) {
            iconTween = engine::Tweens::PunchScale(&icon->transform(), glm::vec3(0.1f), 1.0f, 0, 0.0f).SetLoops(-1);
        }
    } else if (iconTween.IsActive() && (!fill || fill->fillAmount != 1.0f)) {
        iconTween.Kill();
        // The endless pulse can be cut mid-swing, so the scale is put back by hand.
        icon->transform().SetLocalScale(glm::vec3(1.0f));
    }
}

void UiElementBar::ResetBar(float maxLimit) {
    // Set first, because the label may print the limit.
    MaxLimit = maxLimit;
    ResetBar();
}

void UiElementBar::ResetBar() {
    if (fill) fill->fillAmount = 0.0f;
    if (useText && stackText) stackText->text = TextFor(0.0f, 0.0f);
}
