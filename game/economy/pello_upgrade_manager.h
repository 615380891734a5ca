// Holds the upgrade assets of the scene and answers queries about them by upgrade type.
#pragma once

#include <vector>

#include "engine/core/event.h"
#include "game/economy/pello_upgrade.h"
#include "game/flow/scene_singleton.h"

class PelloUpgradeManager : public SceneSingleton<PelloUpgradeManager> {
public:
    using UpgradeType = PelloUpgrade::UpgradeType;
    using PropertyType = PelloUpgradeProperty::PropertyType;

    PelloUpgradeManager() = default;
    explicit PelloUpgradeManager(std::vector<PelloUpgrade> upgrades);

    // One asset per type is expected; the first of a type is the one found.
    std::vector<PelloUpgrade> upgrades;

    // Raised after a purchase with the type bought.
    static inline engine::Event<UpgradeType> OnUpgrade;

    // On the registered manager. The first upgrade of that type, or null; the pointer is good for
    // as long as the manager lives, so look it up again rather than keep it.
    static PelloUpgrade* GetUpgrade(UpgradeType type);
    // The following read 0 (logged) without a manager or an upgrade of that type.
    static double GetPrice(UpgradeType type);
    static int GetLevel(UpgradeType type);
    static double GetPropertyValue(UpgradeType type, PropertyType propertyType);
    // Level 1, not the starting level: a reset unlockable upgrade is unlocked.
    static void ResetUpgrade(UpgradeType type);
    // A finished building takes the crew upgrades back to their start: Minion, then Merge.
    static void ResetUpgrades();

private:
    static PelloUpgrade* Require(UpgradeType type);
    PelloUpgrade* Find(UpgradeType type);
};
