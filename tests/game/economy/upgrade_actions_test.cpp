// What a Minion or Merge purchase does to the crew, and a purchase with no crew to act on.
#include "economy_fixture.h"
#include "game/ui/upgrade_purchase.h"
#include "game/minions/minion_controller.h"
#include "game/minions/minion_manager.h"
#include "tests/game/minions/small_crew.h"

namespace {

using Type = PelloUpgrade::UpgradeType;

// Buys upgrades through UpgradePurchase and checks the effects together: crew size, stored count,
// upgrade level and money left. The managers are built first in each test, and the crew, where
// there is one, before the purchase, because the purchase looks the crew up when it runs. The last
// test leaves the crew out to show that payment and level do not depend on it.
class UpgradeActionsTest : public EconomyTest {
protected:
    MinionManager* MakeCrew(int levelZeroMinions) { return MakeSmallCrew(store, levelZeroMinions); }
    PelloUpgrade& Upgrade(Type type) { return *PelloUpgradeManager::GetUpgrade(type); }
    void Managers() {
        MakeCurrencyManager();
        // The first Minion purchase costs 3 and the first Merge 5, so the 100 added below ends at
        // 97 or 95.
        MakeUpgradeManager({Linear(Type::Minion, 3, 2), Linear(Type::Merge, 5, 5)});
        CurrencyManager::CurrencyAdd(100, CurrencyType::Money);
    }
};

TEST_F(UpgradeActionsTest, AMinionPurchaseAddsAStoredMinion) {
    Managers();
    MinionManager* minions = MakeCrew(1);
    std::vector<int> crewSeenByListener;
    // The listener records the crew size at the moment of the announcement, so a purchase that
    // announced first and added the minion afterwards would record 1 instead of 2.
    PelloUpgradeManager::OnUpgrade.Subscribe([&](Type) { crewSeenByListener.push_back(minions->CurrentMinionCount()); });
    EXPECT_TRUE(UpgradePurchase::Buy(Upgrade(Type::Minion)));
    EXPECT_EQ(minions->CurrentMinionCount(), 2);
    EXPECT_EQ(store.GetInt("minionLevel0"), 2);
    EXPECT_EQ(crewSeenByListener, std::vector<int>{2}) << "the minion is there when the purchase is announced";
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::Money), 97.0);
    EXPECT_EQ(Upgrade(Type::Minion).CurrentLevel(), 2);
}

TEST_F(UpgradeActionsTest, AMergePurchaseStartsAMergeOfThree) {
    Managers();
    MinionManager* minions = MakeCrew(4);
    // The answer is compared with 0, not read as true or false: four level-zero minions give 0 and
    // the merge can go ahead.
    ASSERT_EQ(minions->IsMergeAvailable(), 0);
    EXPECT_TRUE(UpgradePurchase::Buy(Upgrade(Type::Merge)));
    EXPECT_EQ(minions->CurrentMinionCount(), 1) << "the three merging minions leave the roster at once";
    EXPECT_EQ(Upgrade(Type::Merge).CurrentLevel(), 2);
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::Money), 95.0);
}

TEST_F(UpgradeActionsTest, WithoutACrewThePurchaseStillPaysAndSaysWhatIsMissing) {
    Managers();
    // The capture has to exist before the purchase, or the error would be logged unseen.
    engine::LogCapture log;
    EXPECT_TRUE(UpgradePurchase::Buy(Upgrade(Type::Minion)));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Cannot find the instance of MinionManager"));
    EXPECT_EQ(Upgrade(Type::Minion).CurrentLevel(), 2);
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::Money), 97.0);
}

}  // namespace
