// The in-game panel's top bar: the money balance with its coin in a pill at the top, and the
// level label under it.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

class UiHud : public engine::Behaviour {
public:
    // "<sprite=0>1.50k": the coin and the abbreviated amount.
    static std::string MoneyText(double amount);
    // "Level 1" for saved level 0.
    static std::string LevelText(int savedLevel);

    // Builds its canvas on its own object (inert under another canvas) and listens to balance
    // changes and to the start of each level.
    void Awake() override;
    // The level is read whenever the bar is shown: it keeps the level in play while its panel
    // fades out after the saved level has moved on.
    void OnEnable() override;
    // Sizes each pill to its text.
    void LateUpdate() override;

    const engine::Text* MoneyLabel() const { return moneyText_.Get(); }
    const engine::Text* LevelLabel() const { return levelText_.Get(); }
    const engine::RectTransform* MoneyPill() const { return moneyPill_.Get(); }

private:
    struct Pill {
        engine::Ref<engine::RectTransform> rect;
        engine::Ref<engine::Text> text;
    };
    Pill MakePill(const char* name, float top, float height, float fontSize);
    void RefreshMoney();
    void RefreshLevel();
    static void Fit(const Pill& pill);

    engine::Ref<engine::Text> moneyText_;
    engine::Ref<engine::RectTransform> moneyPill_;
    engine::Ref<engine::Text> levelText_;
    engine::Ref<engine::RectTransform> levelPill_;
};
