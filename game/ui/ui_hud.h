// The in-game panel's top bar: the money counter with its coin in a pill at the top, the level
// label under it and the level's progress bar under that.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/ui/progress_bar.h"
#include "game/ui/ui_currency.h"

class UiHud : public engine::Behaviour {
public:
    // Where the money counter's coins fly, across the whole screen; the HUD's own object when unset.
    engine::Ref<engine::RectTransform> coinFlightLayer;

    // "<sprite=0>1.50k": the coin and the abbreviated amount.
    static std::string MoneyText(double amount);
    // "Level 1" for saved level 0.
    static std::string LevelText(int savedLevel);

    // Builds its canvas on its own object (inert under another canvas), the money counter on
    // the money pill and the level label, and listens to the start of each level.
    void Awake() override;
    // The level is read whenever the bar is shown: it keeps the level in play while its panel
    // fades out after the saved level has moved on.
    void OnEnable() override;
    // Sizes each pill to its text.
    void LateUpdate() override;

    const engine::Text* MoneyLabel() const { return moneyText_.Get(); }
    const engine::Text* LevelLabel() const { return levelText_.Get(); }
    const engine::RectTransform* MoneyPill() const { return moneyPill_.Get(); }
    UiCurrency* Counter() const { return counter_.Get(); }
    ProgressBar* LevelProgress() const { return progress_.Get(); }

private:
    struct Pill {
        engine::Ref<engine::RectTransform> rect;
        engine::Ref<engine::Text> text;
    };
    Pill MakePill(const char* name, float top, float height, float fontSize);
    void BuildCounter();
    void BuildProgress();
    void RefreshLevel();
    static void Fit(const Pill& pill);

    engine::Ref<engine::Text> moneyText_;
    engine::Ref<engine::RectTransform> moneyPill_;
    engine::Ref<engine::Text> levelText_;
    engine::Ref<engine::RectTransform> levelPill_;
    engine::Ref<UiCurrency> counter_;
    engine::Ref<ProgressBar> progress_;
};
