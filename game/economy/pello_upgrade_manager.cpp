// Lookups of upgrades by type on the scene's upgrade manager.
#include "game/economy/pello_upgrade_manager.h"

#include <algorithm>

#include "engine/core/log.h"

// Answers questions about an upgrade by its type, going from the registered manager to the first
// upgrade of that type in its list. The price, level, property and reset calls go through Require,
// which logs a missing type, and fall back to 0 or to doing nothing. GetUpgrade uses Find
// directly, so a missing type there is just null.
PelloUpgradeManager::PelloUpgradeManager(std::vector<PelloUpgrade> upgrades) : upgrades(std::move(upgrades)) {}

PelloUpgrade* PelloUpgradeManager::GetUpgrade(UpgradeType type) {
    PelloUpgradeManager* manager = Instance();
    return manager ? manager->Find(type) : nullptr;
}

PelloUpgrade* PelloUpgradeManager::Find(UpgradeType type) {
    const auto found = std::find_if(upgrades.begin(), upgrades.end(), [&](const PelloUpgrade& u) { return u.type == type; });
    // Points into the vector, so adding or removing upgrades can leave a pointer handed out
    // earlier dangling.
    return found == upgrades.end() ? nullptr : &*found;
}

PelloUpgrade* PelloUpgradeManager::Require(UpgradeType type) {
    PelloUpgradeManager* manager = Instance();
    if (!manager) return nullptr;
    PelloUpgrade* upgrade = manager->Find(type);
    if (!upgrade) engine::Log::Error("PelloUpgradeManager has no " + PelloUpgrade::UpgradeTypeName(type) + " upgrade");
    return upgrade;
}

double PelloUpgradeManager::GetPrice(UpgradeType type) {
    const PelloUpgrade* upgrade = Require(type);
    return upgrade ? upgrade->CurrentPrice() : 0.0;
}

int PelloUpgradeManager::GetLevel(UpgradeType type) {
    const PelloUpgrade* upgrade = Require(type);
    // 0 is also the level of a locked upgrade, so the number alone does not tell a missing upgrade
    // from a locked one.
    return upgrade ? upgrade->CurrentLevel() : 0;
}

double PelloUpgradeManager::GetPropertyValue(UpgradeType type, PropertyType propertyType) {
    const PelloUpgrade* upgrade = Require(type);
    return upgrade ? upgrade->GetPropertyCurrentValue(propertyType) : 0.0;
}

void PelloUpgradeManager::ResetUpgrade(UpgradeType type) {
    if (PelloUpgrade* upgrade = Require(type)) upgrade->ResetLevel();
}

void PelloUpgradeManager::ResetUpgrades() {
    // Income and Speed are left out, so their levels carry on.
    ResetUpgrade(UpgradeType::Minion);
    ResetUpgrade(UpgradeType::Merge);
}
