// The economy managers live in the permanent scene: loaded with the shipped data, kept across levels.
#include <gtest/gtest.h>

#include "game/economy/currency_manager.h"
#include "game/economy/money_manager.h"
#include "game/economy/pello_upgrade_manager.h"
#include "game/flow/game_manager.h"
#include "game/flow/save_data.h"
#include "tests/game/scenes/shipped_scenes_fixture.h"

namespace {

using Type = PelloUpgrade::UpgradeType;

// Boots the shipped scenes with the shipped economy data and checks where the managers live and
// what survives play. Boot must run first in each test, because the managers come from the scenes
// and are not made by hand. The tests then act through the static manager calls and read the
// results back the same way.
class EconomyScenes : public ShippedScenesTest {
protected:
    void Boot() {
        ASSERT_NO_FATAL_FAILURE(BootShipped(Economy::Shipped));
        Frames(3);
    }
    // An absent manager yields an empty name, so the comparison fails with readable text instead
    // of crashing on a null pointer.
    template <class T>
    static std::string SceneOf() {
        T* manager = T::Instance();
        return manager ? manager->gameObject().GetScene()->Name() : "";
    }
};

TEST_F(EconomyScenes, ManagersArePermanentAndKeepBalancesAcrossLevels) {
    Boot();
    EXPECT_EQ(SceneOf<CurrencyManager>(), "PermanentScene");
    EXPECT_EQ(SceneOf<PelloUpgradeManager>(), "PermanentScene");
    EXPECT_EQ(SceneOf<MoneyManager>(), "PermanentScene");
    // These handles are taken before the level change, so the later check concerns the same two
    // objects and not replacements that Instance might return.
    const engine::Ref<CurrencyManager> currencies = CurrencyManager::Instance();
    const engine::Ref<PelloUpgradeManager> upgrades = PelloUpgradeManager::Instance();
    // The exact 40 expected below also needs the Money balance to start at zero.
    CurrencyManager::CurrencyAdd(40, CurrencyType::Money);

    GameManager::NextLevel();
    Frames(2);
    EXPECT_TRUE(currencies && upgrades);
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::Money), 40.0);
    EXPECT_EQ(CurrencyManager::GetSessionAmount(CurrencyType::Money), 40.0) << "a session outlives a level";
    EXPECT_EQ(PelloUpgradeManager::Instance()->upgrades.size(), 4u);
    for (const char* manager : {"CurrencyManager", "PelloUpgradeManager", "MoneyManager"}) {
        EXPECT_FALSE(log.ContainsSubstring(engine::LogLevel::Error, manager)) << manager;
    }
}

TEST_F(EconomyScenes, AFinishedBuildingResetsMinionAndMergeOnly) {
    Boot();
    // Level 4 differs from the reset level 1, so an upgrade that was reset and one that was kept
    // cannot be confused.
    for (Type type : {Type::Income, Type::Speed, Type::Minion, Type::Merge}) {
        PelloUpgradeManager::GetUpgrade(type)->SetCurrentLevel(4);
    }
    PelloUpgradeManager::ResetUpgrades();
    EXPECT_EQ(PelloUpgradeManager::GetLevel(Type::Income), 4);
    EXPECT_EQ(PelloUpgradeManager::GetLevel(Type::Speed), 4);
    EXPECT_EQ(PelloUpgradeManager::GetLevel(Type::Minion), 1);
    EXPECT_EQ(PelloUpgradeManager::GetLevel(Type::Merge), 1);
}

}  // namespace
