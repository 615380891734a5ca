// A bar of stars that fill one after another as an amount grows toward the bar's limit.
#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "game/ui/ui_element.h"
#include "game/ui/ui_star_bar_part.h"

class UiStarBar : public UiElement {
public:
    static inline engine::Event<float> OnUpdateBar;
    static void UpdateBar(float amount) { OnUpdateBar(amount); }

    std::vector<engine::Ref<UiStarBarPart>> starParts;
    float MaxLimit = 1.0f;

    int starCount() const { return static_cast<int>(starParts.size()); }
    float starRatio() const { return starParts.empty() ? 0.0f : 1.0f / static_cast<float>(starParts.size()); }

    // Shown and listening, every star empty.
    void Appear(bool isInstant, float duration) override;
    void Disappear(bool isInstant, float duration) override;
    void _UpdateBar(float currentAmount);
};
