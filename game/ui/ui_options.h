// Switches a build sets on its interface to hide whole groups of labels: the level texts and the
// money, coin and diamond displays.
#pragma once

#include "game/economy/currency_type.h"
#include "game/flow/scene_singleton.h"

class UiOptions : public SceneSingleton<UiOptions> {
public:
    bool disableLevelText = false;
    bool disableMoney = false;
    bool disableDiamond = false;
    bool disableCoin = false;

    // Applied by whoever builds the interface, once its labels exist; not during play.
    void Apply();
    // Every active level label is shown unless disableLevelText.
    void CheckLevelText();
    void CheckMoneyPanel() { CheckCurrencyPanel(CurrencyType::Money, disableMoney); }
    void CheckCoinPanel() { CheckCurrencyPanel(CurrencyType::Coin, disableCoin); }
    void CheckDiamondPanel() { CheckCurrencyPanel(CurrencyType::Diamond, disableDiamond); }
    // Every currency display of that type below this object, inactive ones included, is shown
    // unless willDisable.
    void CheckCurrencyPanel(CurrencyType type, bool willDisable);
};
