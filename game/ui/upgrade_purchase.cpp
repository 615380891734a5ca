// Buying one level of an upgrade.
#include "game/ui/upgrade_purchase.h"

#include "game/economy/currency_manager.h"
#include "game/economy/pello_upgrade_manager.h"
#include "game/feedback/haptic_manager.h"
#include "game/flow/save_data.h"
#include "game/flow/tutorial_hooks.h"
#include "game/minions/minion_manager.h"
#include "game/ui/perfect_text.h"

bool UpgradePurchase::Buy(PelloUpgrade& upgrade, const std::function<void()>& onUpgradeButtonPressed) {
    // A level past the maximum would not be kept, so it is not sold.
    if (!upgrade.CanUpgrade() || !upgrade.CanAfford()) return false;
    CurrencyManager::CurrencyAdd(-upgrade.CurrentPrice(), upgrade.currencyType);
    upgrade.SetCurrentLevel(upgrade.CurrentLevel() + 1);
    RunAction(upgrade.type);
    if (onUpgradeButtonPressed) onUpgradeButtonPressed();
    PelloUpgradeManager::OnUpgrade(upgrade.type);
    HapticManager::ButtonHaptic();
    return true;
}

// Income and Speed have no action: their effect is read from the level.
void UpgradePurchase::RunAction(PelloUpgrade::UpgradeType type) {
    if (type != PelloUpgrade::UpgradeType::Minion && type != PelloUpgrade::UpgradeType::Merge) return;
    MinionManager* minions = MinionManager::Instance();
    if (!minions) return;
    if (type == PelloUpgrade::UpgradeType::Minion) {
        minions->AddMinion();
        if (!SaveData::TutorialMinionAddingCompleted()) TutorialHooks::OnMinionAdded();
    } else {
        minions->MergeMinions();
        PerfectText::ShowIncremental();
        TutorialHooks::OnMinionMerged();
    }
}
