// Buying one level of an upgrade.
#include "game/economy/upgrade_purchase.h"

#include "game/economy/currency_manager.h"
#include "game/economy/pello_upgrade_manager.h"

// Refuses an unaffordable upgrade before anything changes; otherwise charges the price, raises the
// level, runs the optional callback and then tells the manager.
bool UpgradePurchase::Buy(PelloUpgrade& upgrade, const std::function<void()>& onUpgradeButtonPressed) {
    if (!upgrade.CanAfford()) return false;
    // The price is read while the old level still stands.
    CurrencyManager::CurrencyAdd(-upgrade.CurrentPrice(), upgrade.currencyType);
    upgrade.SetCurrentLevel(upgrade.CurrentLevel() + 1);
    if (onUpgradeButtonPressed) onUpgradeButtonPressed();
    PelloUpgradeManager::OnUpgrade(upgrade.type);
    return true;
}
