// The stars split the limit evenly: star i takes the amount's share past i of n, times n.
#include "game/ui/ui_star_bar.h"

#include <algorithm>

#include "engine/core/game_object.h"

void UiStarBar::Appear(bool, float) {
    gameObject().SetActive(true);
    OnUpdateBar.Unsubscribe(this);
    OnUpdateBar.Subscribe(this, [this](float amount) { _UpdateBar(amount); });
    for (const auto& part : starParts) {
        if (part) part->ResetBar();
    }
}

void UiStarBar::Disappear(bool, float) {
    OnUpdateBar.Unsubscribe(this);
    gameObject().SetActive(false);
}

void UiStarBar::_UpdateBar(float currentAmount) {
    const float n = static_cast<float>(starCount());
    if (n == 0.0f || MaxLimit <= 0.0f) return;
    for (int i = 0; i < starCount(); ++i) {
        if (!starParts[static_cast<size_t>(i)]) continue;
        const float share = std::clamp(currentAmount / MaxLimit - static_cast<float>(i) / n, 0.0f, 1.0f);
        starParts[static_cast<size_t>(i)]->UpdateBar(share * n);
    }
}

