// Upgrade lookups by type, resets, and the purchase an upgrade button makes.
#include "game/economy/pello_upgrade_manager.h"

#include "economy_fixture.h"
#include "game/ui/upgrade_purchase.h"

namespace {

using Type = PelloUpgrade::UpgradeType;
using PropertyType = PelloUpgradeProperty::PropertyType;

// Drives the upgrade manager's static calls and the button purchase against a small hand-made list
// of upgrades. Levels live in the store under the type's name, so tests set them there directly
// and the manager sees them at the next query. A purchase joins both managers: it takes the price
// from the currency balance, then raises the stored level, and each side announces its change. The
// tests check the results as well as the order in which these happen.
class PelloUpgradeManagerTest : public EconomyTest {
protected:
    // The second Income is a decoy: its price of 999 would show at once if a lookup took the wrong
    // entry. The Minion is unlockable, so it starts locked at level 0 with an unlock price of 1.
    void MakeManagers() {
        MakeCurrencyManager();
        PelloUpgrade income = Linear(Type::Income, 10, 5);
        income.properties = {Power(1, 0.5)};
        PelloUpgrade secondIncome = Linear(Type::Income, 999, 0);
        PelloUpgrade minion = Linear(Type::Minion, 3, 2);
        minion.isUnlockable = true;
        minion.unlockPrice = 1;
        MakeUpgradeManager({income, secondIncome, minion});
    }
};

TEST_F(PelloUpgradeManagerTest, QueriesGoToTheFirstUpgradeOfTheType) {
    MakeManagers();
    store.SetInt("Income", 3);
    // At level 3 two steps have been added: the price is 10 + 2 * 5 = 20 and the power below is 1
    // + 2 * 0.5 = 2.
    EXPECT_EQ(PelloUpgradeManager::GetPrice(Type::Income), 20.0);
    EXPECT_EQ(PelloUpgradeManager::GetLevel(Type::Income), 3);
    EXPECT_EQ(PelloUpgradeManager::GetPropertyValue(Type::Income, PropertyType::Power), 2.0);
    // Comparing addresses proves that callers get the manager's own entry, so changes made through
    // the pointer are not lost on a copy.
    EXPECT_EQ(PelloUpgradeManager::GetUpgrade(Type::Income), &PelloUpgradeManager::Instance()->upgrades[0]);
}

TEST_F(PelloUpgradeManagerTest, AMissingTypeOrManagerReadsNothingWithAnError) {
    {
        // The inner block ends this capture before managers exist; the second capture then starts
        // with no lines from the first half.
        engine::LogCapture log;
        EXPECT_EQ(PelloUpgradeManager::GetUpgrade(Type::Speed), nullptr);
        EXPECT_EQ(PelloUpgradeManager::GetPrice(Type::Speed), 0.0);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Cannot find the instance of PelloUpgradeManager"));
    }
    MakeManagers();
    engine::LogCapture log;
    EXPECT_EQ(PelloUpgradeManager::GetUpgrade(Type::Speed), nullptr);
    EXPECT_TRUE(log.Lines().empty()) << "GetUpgrade answers none quietly";
    EXPECT_EQ(PelloUpgradeManager::GetPropertyValue(Type::Speed, PropertyType::Power), 0.0);
    PelloUpgradeManager::ResetUpgrade(Type::Merge);
    // The exact counts show that the quiet GetUpgrade above added no line, while the value query
    // and the reset each logged one.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "PelloUpgradeManager has no Speed upgrade"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "PelloUpgradeManager has no Merge upgrade"), 1);
    // A reset of a type that is not in the list must not create a saved level for it.
    EXPECT_FALSE(store.HasKey("Merge"));
}

TEST_F(PelloUpgradeManagerTest, ResetUpgradeSetsLevelOneEvenForAnUnlockable) {
    MakeManagers();
    EXPECT_EQ(PelloUpgradeManager::GetLevel(Type::Minion), 0);
    // A reset sets level 1, not the starting level, so a locked upgrade comes out of it unlocked.
    PelloUpgradeManager::ResetUpgrade(Type::Minion);
    EXPECT_EQ(PelloUpgradeManager::GetLevel(Type::Minion), 1);
    store.SetInt("Income", 6);
    PelloUpgradeManager::ResetUpgrade(Type::Income);
    EXPECT_EQ(PelloUpgradeManager::GetLevel(Type::Income), 1);
}

TEST_F(PelloUpgradeManagerTest, PurchasePaysRaisesTheLevelAndAnnouncesInOrder) {
    MakeManagers();
    CurrencyManager::CurrencyAdd(25, CurrencyType::Money);
    store.SetInt("Income", 2);
    std::vector<std::string> seen;
    // Subscribed after the 25 were added, so that deposit is not recorded. The handler reads the
    // level too, which reveals whether the payment is announced before or after the level rises.
    CurrencyManager::OnCurrencyValueChanged.Subscribe([&](std::optional<CurrencyType>) {
        seen.push_back("balance " + std::to_string(static_cast<int>(CurrencyManager::GetAmount(CurrencyType::Money))) +
                       " level " + std::to_string(PelloUpgradeManager::GetLevel(Type::Income)));
    });
    PelloUpgradeManager::OnUpgrade.Subscribe([&](Type type) {
        seen.push_back("upgrade " + PelloUpgrade::UpgradeTypeName(type) + " level " +
                       std::to_string(PelloUpgradeManager::GetLevel(type)));
    });
    PelloUpgrade& income = *PelloUpgradeManager::GetUpgrade(Type::Income);

    EXPECT_TRUE(UpgradePurchase::Buy(income, [&] { seen.push_back("pressed"); }));
    // At level 2 the price is 15, so 25 falls to 10 while the level is still 2. The callback runs
    // next, and the upgrade is announced only once level 3 can be read.
    EXPECT_EQ(seen, (std::vector<std::string>{"balance 10 level 2", "pressed", "upgrade Income level 3"}));
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::Money), 10.0);
    EXPECT_EQ(CurrencyManager::GetSessionAmount(CurrencyType::Money), 25.0) << "spending leaves the session tally";

    // 20 now, above the balance: nothing is touched.
    seen.clear();
    EXPECT_FALSE(UpgradePurchase::Buy(income));
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::Money), 10.0);
    EXPECT_EQ(income.CurrentLevel(), 3);
}

TEST_F(PelloUpgradeManagerTest, PurchaseStopsAtTheMaximumAndUnlocksAtTheUnlockPrice) {
    MakeManagers();
    CurrencyManager::CurrencyAdd(4, CurrencyType::Money);
    PelloUpgrade& minion = *PelloUpgradeManager::GetUpgrade(Type::Minion);
    EXPECT_TRUE(UpgradePurchase::Buy(minion));
    EXPECT_EQ(minion.CurrentLevel(), 1);
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::Money), 3.0);
    // At level 1 the next price is 3, exactly the balance left after unlocking, so the refusal
    // below can come only from the maximum and not from a lack of money.
    minion.maxLevel = 1;
    EXPECT_FALSE(minion.CanUpgrade());
    EXPECT_FALSE(UpgradePurchase::Buy(minion));
    EXPECT_EQ(minion.CurrentLevel(), 1);
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::Money), 3.0);
}

TEST_F(PelloUpgradeManagerTest, TutorialMinionPurchasesCostFive) {
    SaveData::SetTutorialCompleted(false);
    MakeManagers();
    PelloUpgrade& minion = *PelloUpgradeManager::GetUpgrade(Type::Minion);
    // While locked, the Minion would ask its unlock price of 1; switching that off starts it at
    // level 1, where the tutorial price applies.
    minion.isUnlockable = false;
    // Without the hold the two purchases would cost 3 and then 53, so a hold that failed could not
    // pass unnoticed.
    minion.linearPriceIncrease = 50;
    for (int purchase = 0; purchase < 2; ++purchase) {
        CurrencyManager::CurrencyAdd(5 - CurrencyManager::GetAmount(CurrencyType::Money), CurrencyType::Money);
        EXPECT_TRUE(UpgradePurchase::Buy(minion)) << "purchase " << purchase;
        // An empty balance proves that the price was exactly 5; a cheaper purchase would leave
        // something over.
        EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::Money), 0.0);
    }
}

}  // namespace
