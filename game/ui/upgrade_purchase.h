// The purchase behind an upgrade button's tap: afford test, payment, next level, action, announcement.
#pragma once

#include <functional>

#include "game/economy/pello_upgrade.h"

class UpgradePurchase {
public:
    // Nothing happens (false) at the maximum level or when the price is above the balance.
    // Otherwise pays the current price, raises the level by one, runs the type's action (Minion: a
    // new minion; Merge: a merge of the crew), runs onUpgradeButtonPressed if given and raises
    // PelloUpgradeManager::OnUpgrade. Availability is the button's to test.
    static bool Buy(PelloUpgrade& upgrade, const std::function<void()>& onUpgradeButtonPressed = {});

private:
    static void RunAction(PelloUpgrade::UpgradeType type);
};
