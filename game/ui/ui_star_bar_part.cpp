// A star fills up to one and then lights; a reset clears it, so a bar shown again fills again.
#include "game/ui/ui_star_bar_part.h"

#include <algorithm>

void UiStarBarPart::UpdateBar(float ratio) {
    if (isFilled) return;
    const float value = std::clamp(ratio, 0.0f, 1.0f);
    if (fill) fill->fillAmount = value;
    if (value < 1.0f) return;
    isFilled = true;
    if (iconOff) iconOff->SetActive(false);
    if (iconOn) iconOn->SetActive(true);
}

void UiStarBarPart::ResetBar() {
    isFilled = false;
    if (fill) fill->fillAmount = 0.0f;
    if (iconOff) iconOff->SetActive(true);
    if (iconOn) iconOn->SetActive(false);
}
