// The switches walk the interface once, when a build applies them.
#include "game/ui/ui_options.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/ui/ui_currency.h"
#include "game/ui/ui_level_updater.h"

// Turns the switches into active or inactive objects: level labels are looked up across the world,
// currency displays only below this object.
void UiOptions::Apply() {
    CheckLevelText();
    CheckMoneyPanel();
    CheckCoinPanel();
    CheckDiamondPanel();
}

void UiOptions::CheckLevelText() {
    for (UiLevelUpdater* label : engine::World::Current().FindObjectsOfType<UiLevelUpdater>()) {
        label->gameObject().SetActive(!disableLevelText);
    }
}

void UiOptions::CheckCurrencyPanel(CurrencyType type, bool willDisable) {
    // Asking for inactive displays too lets one hidden earlier be shown again once its switch is
    // off.
    for (UiCurrency* display : gameObject().GetComponentsInChildren<UiCurrency>(true)) {
        if (display->currencyType == type) display->gameObject().SetActive(!willDisable);
    }
}
