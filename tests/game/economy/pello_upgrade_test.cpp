// Upgrade assets: prices by curve, values by level, the tutorial price, locked, reset, copied upgrades, hostile levels.
#include <climits>
#include <functional>

#include "game/economy/pello_upgrade.h"

#include "economy_fixture.h"

namespace {

using Type = PelloUpgrade::UpgradeType;
using Price = PelloUpgrade::PriceIncreaseType;
using Increase = PelloUpgradeProperty::UpgradeIncreaseType;
using PropertyType = PelloUpgradeProperty::PropertyType;

// Tests a single upgrade as a value object whose level is kept in the current store under its
// type's name. Most tests write that level, then read prices and property values, which are
// computed from it at the time of the call. The flags in SaveData and the current game level also
// feed into the answers, so they are set between reads to show the switch. The later tests turn to
// saved levels outside the allowed range, which are corrected in the store itself, and to a kept
// level that must notice changes made around it.
class PelloUpgradeTest : public EconomyTest {};

// The maximum of 100 leaves room for the levels used in the curve tests, so clamping does not
// distort their prices.
PelloUpgrade Priced(Price curve) {
    PelloUpgrade upgrade;
    upgrade.type = Type::Income;
    upgrade.maxLevel = 100;
    upgrade.priceIncreaseType = curve;
    return upgrade;
}

TEST_F(PelloUpgradeTest, PriceFollowsEachCurveByStoredLevel) {
    PelloUpgrade linear = Priced(Price::Linear);
    linear.upgradeBasePrice = 10;
    linear.linearPriceIncrease = 5;
    PelloUpgrade exponential = Priced(Price::Exponential);
    exponential.upgradeBasePrice = 10;
    exponential.exponentialPriceModifier = 1.5;
    PelloUpgrade selected = Priced(Price::Selected);
    // Level 1 reads the first entry, so level 2 costs 20; levels beyond the list keep the last
    // price, 40.
    selected.levelPrices = {10, 20, 40};
    PelloUpgrade emptySelected = Priced(Price::Selected);
    PelloUpgrade fixed = Priced(Price::Fixed);
    fixed.upgradeBasePrice = 7;
    PelloUpgrade custom = Priced(Price::Custom);
    custom.customPriceCurve = KeyframeCurve{{{1.0f, 100.0f}, {3.0f, 300.0f}}};
    // Curves count steps from level 1: linear at 4 is 10 + 3 * 5 = 25 and exponential at 3 is 10 *
    // 1.5 * 1.5 = 22.5. The saved level 0 is below the minimum of an upgrade that is not
    // unlockable, so it costs the same as level 1.
    const struct {
        const char* name;
        const PelloUpgrade* upgrade;
        int level;
        double price;
    } cases[] = {
        {"linear", &linear, 1, 10},           {"linear", &linear, 2, 15},
        {"linear", &linear, 4, 25},           {"linear below 1", &linear, 0, 10},
        {"exponential", &exponential, 1, 10}, {"exponential", &exponential, 3, 22.5},
        {"selected", &selected, 2, 20},       {"selected past the list", &selected, 5, 40},
        {"selected, no prices", &emptySelected, 2, 0},
        {"fixed", &fixed, 9, 7},              {"custom", &custom, 2, 200},
        {"custom past the last key", &custom, 8, 300},
    };
    for (const auto& c : cases) {
        // The upgrades share one type and therefore one key, so each row must write its level
        // immediately before reading the price.
        store.SetInt("Income", c.level);
        EXPECT_DOUBLE_EQ(c.upgrade->CurrentPrice(), c.price) << c.name << " at level " << c.level;
    }
}

TEST_F(PelloUpgradeTest, PropertyValueFollowsItsCurve) {
    PelloUpgrade upgrade = Priced(Price::Fixed);
    PelloUpgradeProperty linear = Power(2, 0.5);
    PelloUpgradeProperty exponential = Power(10, 0);
    exponential.valueIncreaseType = Increase::Exponential;
    exponential.exponentialValueModifier = 2;
    exponential.propertyType = PropertyType::PropertySecond;
    upgrade.properties = {linear, exponential};
    store.SetInt("Income", 4);
    // Both properties see the same level 4 but follow their own curve: 2 + 3 * 0.5 = 3.5, and 10 *
    // 2 * 2 * 2 = 80.
    EXPECT_DOUBLE_EQ(upgrade.GetPropertyCurrentValue(PropertyType::Power), 3.5);
    EXPECT_DOUBLE_EQ(upgrade.GetPropertyCurrentValue(PropertyType::PropertySecond), 80);

    PelloUpgradeProperty custom;
    custom.valueIncreaseType = Increase::Custom;
    custom.customValueCurve = KeyframeCurve{{{1.0f, 1.0f}, {5.0f, 9.0f}}};
    // Takes the level as an argument and needs no save. Level 2 is a quarter of the way from key 1
    // to key 5, so the value is 1 + 0.25 * 8 = 3.
    EXPECT_DOUBLE_EQ(custom.CalculateCurrentPower(2), 3.0);
}

TEST_F(PelloUpgradeTest, AMissingPropertyReadsZeroWithAnError) {
    PelloUpgrade upgrade = Priced(Price::Fixed);
    engine::LogCapture log;
    EXPECT_EQ(upgrade.GetPropertyCurrentValue(PropertyType::Power), 0.0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "The Income upgrade has no Power property; its value reads 0"));
}

TEST_F(PelloUpgradeTest, TutorialHoldsLinearMinionAndMergeAtFive) {
    SaveData::SetTutorialCompleted(false);
    PelloUpgrade minion = Linear(Type::Minion, 30, 20);
    PelloUpgrade merge = Linear(Type::Merge, 40, 10);
    PelloUpgrade income = Linear(Type::Income, 50, 10);
    // A level well above 1 separates the held price from the ordinary one: with the hold gone,
    // this Minion costs 30 + 5 * 20 = 130.
    store.SetInt("Minion", 6);
    // Minion lesson running: every Minion level costs 5; Merge only once its lesson is available.
    EXPECT_EQ(minion.CurrentPrice(), 5.0);
    EXPECT_EQ(merge.CurrentPrice(), 40.0);
    EXPECT_EQ(income.CurrentPrice(), 50.0);
    // Each lesson has its own flag, so Merge becomes held while Minion still is, and Minion is
    // released below without affecting Merge.
    SaveData::SetTutorialMergeAvailable(true);
    EXPECT_EQ(merge.CurrentPrice(), 5.0);
    SaveData::SetTutorialMinionAddingCompleted(true);
    EXPECT_EQ(minion.CurrentPrice(), 130.0);
    // Only linear prices are held.
    merge.priceIncreaseType = Price::Fixed;
    EXPECT_EQ(merge.CurrentPrice(), 40.0);
    SaveData::SetTutorialCompleted(true);
    // Back to linear with the merge flag still set, so the ordinary 40 shows that completing the
    // tutorial alone ends the hold.
    merge.priceIncreaseType = Price::Linear;
    EXPECT_EQ(merge.CurrentPrice(), 40.0);
}

TEST_F(PelloUpgradeTest, UnlockableStartsLockedAtZeroAndResetUnlocksIt) {
    PelloUpgrade upgrade = Linear(Type::Speed, 10, 5);
    upgrade.isUnlockable = true;
    upgrade.unlockPrice = 99;
    upgrade.properties = {Power(2, 1)};
    EXPECT_EQ(upgrade.CurrentLevel(), 0);
    EXPECT_EQ(upgrade.CurrentPrice(), 99.0);
    // A locked upgrade gives no value at all, not its base value of 2.
    EXPECT_EQ(upgrade.GetPropertyCurrentValue(PropertyType::Power), 0.0);
    // Unlocking is the ordinary step from 0 to 1, after which the price switches from the unlock
    // price to the base price.
    upgrade.SetCurrentLevel(upgrade.CurrentLevel() + 1);
    EXPECT_EQ(upgrade.CurrentPrice(), 10.0);
    EXPECT_EQ(upgrade.GetPropertyCurrentValue(PropertyType::Power), 2.0);
    upgrade.SetCurrentLevel(5);
    upgrade.ResetLevel();
    EXPECT_EQ(upgrade.CurrentLevel(), 1);
    // The reset reaches the store, so the unlocked state is saved and not merely held in the
    // object.
    EXPECT_EQ(store.GetInt("Speed"), 1);
}

TEST_F(PelloUpgradeTest, ResettableKeepsItsLevelOnlyOnTheGameLevelItWasBoughtOn) {
    PelloUpgrade upgrade = Linear(Type::Merge, 10, 5);
    upgrade.isResetable = true;
    SaveData::SetCurrentLevel(2);
    // For a resettable upgrade, setting the level also records the current game level under a
    // second key. A stored level counts only while that record matches the game level being
    // played.
    upgrade.SetCurrentLevel(3);
    EXPECT_EQ(store.GetInt("UpgradeLastSavedLevelKeyMerge"), 2);
    EXPECT_EQ(upgrade.CurrentLevel(), 3);
    // Read twice because a read must not disturb the record that it depends on.
    EXPECT_EQ(upgrade.CurrentLevel(), 3);
    SaveData::SetCurrentLevel(3);
    EXPECT_EQ(upgrade.CurrentLevel(), 1);
    EXPECT_EQ(upgrade.CurrentPrice(), 10);
    // Reading leaves the save alone; a purchase on the new game level counts from the start.
    EXPECT_EQ(store.GetInt("Merge"), 3);
    EXPECT_EQ(store.GetInt("UpgradeLastSavedLevelKeyMerge"), 2);
    // The level reads as 1 here, so 2 is written over the stored 3, and the record moves to game
    // level 3. Continuing from the stored number would have given 4.
    upgrade.SetCurrentLevel(upgrade.CurrentLevel() + 1);
    EXPECT_EQ(upgrade.CurrentLevel(), 2);
    EXPECT_EQ(store.GetInt("UpgradeLastSavedLevelKeyMerge"), 3);
    SaveData::SetCurrentLevel(2);
    EXPECT_EQ(upgrade.CurrentLevel(), 1) << "back on the old game level the old purchase is gone too";
}

TEST_F(PelloUpgradeTest, ANonResettableLevelIgnoresTheGameLevel) {
    PelloUpgrade upgrade = Linear(Type::Income, 10, 5);
    EXPECT_EQ(upgrade.CurrentLevel(), 1);
    upgrade.SetCurrentLevel(4);
    SaveData::SetCurrentLevel(7);
    EXPECT_EQ(upgrade.CurrentLevel(), 4);
    // Only resettable upgrades write the second key, so its absence shows that the game level
    // plays no part here.
    EXPECT_FALSE(store.HasKey("UpgradeLastSavedLevelKeyIncome"));
}

TEST_F(PelloUpgradeTest, LimitsAvailabilityAndAffordability) {
    MakeCurrencyManager();
    PelloUpgrade upgrade = Linear(Type::Income, 10, 5, 3);
    // The save starts at game level 0, one short of the required level; reaching the level exactly
    // is enough.
    upgrade.availableAtLevel = 1;
    EXPECT_FALSE(upgrade.IsAvailable());
    SaveData::SetCurrentLevel(1);
    EXPECT_TRUE(upgrade.IsAvailable());

    EXPECT_FALSE(upgrade.CanAfford());
    CurrencyManager::CurrencyAdd(10, CurrencyType::Money);
    EXPECT_TRUE(upgrade.CanAfford()) << "a price equal to the balance is affordable";
    // The Money balance stays at 10 while the Coin balance is empty, so the answer must come from
    // the upgrade's own currency.
    upgrade.currencyType = CurrencyType::Coin;
    EXPECT_FALSE(upgrade.CanAfford());

    EXPECT_TRUE(upgrade.CanUpgrade());
    // The maximum is a level that can be held, and only the step beyond it is refused.
    upgrade.SetCurrentLevel(3);
    EXPECT_FALSE(upgrade.CanUpgrade());
}

TEST_F(PelloUpgradeTest, CopiesAndMovesOwnTheirProperties) {
    std::vector<PelloUpgrade> list;
    {
        PelloUpgrade original = Linear(Type::Speed, 1, 1);
        original.properties = {Power(2, 1)};
        list.push_back(original);
        // The copy in the list must be independent, since the original is moved from directly
        // afterwards.
        list.push_back(std::move(original));
    }
    // Growing the list moves its elements again.
    for (int i = 0; i < 8; ++i) list.push_back(list.front());
    store.SetInt("Speed", 3);
    // All entries share the Speed key and so read level 3, giving 2 + 2 * 1 = 4. An element that
    // lost its properties in a copy or a move would read 0.
    for (const PelloUpgrade& upgrade : list) EXPECT_EQ(upgrade.GetPropertyCurrentValue(PropertyType::Power), 4.0);
}

TEST_F(PelloUpgradeTest, NoStoreReadsTheStartingLevelWithAnError) {
    // The fixture installed a store, so it has to be taken away again. Reading must then fall back
    // to level 1 and log an error instead of failing.
    engine::KeyValueStore::SetCurrent(nullptr);
    engine::LogCapture log;
    PelloUpgrade upgrade = Linear(Type::Minion, 3, 2);
    EXPECT_EQ(upgrade.CurrentLevel(), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "No preference store for the upgrade level Minion"));
}

}  // namespace

namespace {

// The shipped Income curve: exponential price and value, the price loop runs once per level.
PelloUpgrade ShippedIncome() {
    PelloUpgrade upgrade = Priced(Price::Exponential);
    // At level 150 the price is 1000 multiplied by 1.3 149 times, about 1e20, still far inside the
    // range of a double.
    upgrade.maxLevel = 150;
    upgrade.upgradeBasePrice = 1000;
    upgrade.exponentialPriceModifier = 1.3;
    PelloUpgradeProperty power;
    power.valueIncreaseType = Increase::Exponential;
    power.upgradeBaseValue = 8;
    power.exponentialValueModifier = 1.35;
    upgrade.properties = {power};
    return upgrade;
}

}  // namespace

TEST_F(PelloUpgradeTest, AHostileSavedLevelIsClampedOnceToWhatTheContentAllows) {
    const PelloUpgrade upgrade = ShippedIncome();
    // The expected numbers are taken from the same code at levels inside the range, so the
    // comparisons below can be exact even for very large doubles.
    store.SetInt("Income", 150);
    const double topPrice = upgrade.CurrentPrice();
    const double topValue = upgrade.GetPropertyCurrentValue(PropertyType::Power);
    store.SetInt("Income", 1);
    const double firstPrice = upgrade.CurrentPrice();
    const double firstValue = upgrade.GetPropertyCurrentValue(PropertyType::Power);
    // Covers both ends of int and the values directly outside 1..150. Since the price loop runs
    // once per level, an unclamped INT_MAX would keep it busy for about two billion rounds.
    const struct {
        int saved;
        int kept;
        double price;
        double value;
        const char* line;
    } cases[] = {
        {INT_MAX, 150, topPrice, topValue, "Saved Income is 2147483647, outside 1..150; using 150 instead"},
        {151, 150, topPrice, topValue, "Saved Income is 151, outside 1..150; using 150 instead"},
        {INT_MIN, 1, firstPrice, firstValue, "Saved Income is -2147483648, outside 1..150; using 1 instead"},
        {0, 1, firstPrice, firstValue, "Saved Income is 0, outside 1..150; using 1 instead"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved);
        store.SetInt("Income", c.saved);
        store.SetInt("Speed", 4);
        // The capture starts after the writes, so it holds only what the three reads log. The
        // first read corrects the saved level, and the other two find it in range and stay silent,
        // which leaves one line.
        engine::LogCapture log;
        EXPECT_EQ(upgrade.CurrentPrice(), c.price);
        EXPECT_EQ(upgrade.GetPropertyCurrentValue(PropertyType::Power), c.value);
        EXPECT_EQ(upgrade.CurrentLevel(), c.kept);
        // ASSERT is needed because the next statement reads the first line for its failure
        // message.
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.line)) << log.Lines()[0].text;
        EXPECT_EQ(store.GetInt("Income"), c.kept);
        // The correction must write only the upgrade's own key.
        EXPECT_EQ(store.GetInt("Speed"), 4);
    }
}

TEST_F(PelloUpgradeTest, AnUnlockableUpgradeKeepsItsLockedLevelAndAnyPowerLevelIsSafe) {
    PelloUpgrade locked = ShippedIncome();
    locked.isUnlockable = true;
    locked.unlockPrice = 9;
    // For an unlockable upgrade the lowest allowed level is 0, so a level far below the range
    // locks it again and it asks the unlock price, not the base price.
    store.SetInt("Income", INT_MIN);
    engine::LogCapture log;
    EXPECT_EQ(locked.CurrentPrice(), 9.0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Saved Income is -2147483648, outside 0..150; using 0 instead"));
    const PelloUpgradeProperty& power = locked.properties[0];
    // Here the level is passed in directly and skips the saved-level clamp, so the calculation
    // itself must treat anything below 1 as level 1.
    EXPECT_EQ(power.CalculateCurrentPower(INT_MIN), power.CalculateCurrentPower(1));
}

namespace {

// The level read last is kept only while nothing in the store changed: every way the store or
// the upgrade can change under it is seen at the next read.
TEST_F(PelloUpgradeTest, AKeptLevelFollowsEveryChangeOfTheStoreAndTheUpgrade) {
    PelloUpgrade upgrade = Priced(Price::Linear);
    store.SetInt("Income", 4);
    // This first read matters: it gives the upgrade a level to keep, which the rows below then try
    // to make stale.
    ASSERT_EQ(upgrade.CurrentLevel(), 4);
    // The last row puts the fixture's store back, so the current store does not point at this
    // local after the test ends.
    engine::MemoryStore other;
    other.SetInt("Income", 3);
    // The rows build on one another and must stay in this order. Lowering the maximum to 5 cuts
    // the saved 9 and stores the 5, which is why raising the maximum again still reads 5. After
    // everything is deleted the first store stays empty, so returning to it from the other store
    // reads level 1.
    const struct {
        const char* change;
        std::function<void()> make;
        int level;
    } cases[] = {
        {"written behind its back", [&] { store.SetInt("Income", 7); }, 7},
        {"another key written", [&] { store.SetInt("Speed", 2); }, 7},
        {"deleted", [&] { store.DeleteKey("Income"); }, 1},
        {"written again", [&] { store.SetInt("Income", 9); }, 9},
        {"a balance written", [&] { store.SetString("CurrencyMoney", "100"); }, 9},
        {"a lower maximum", [&] { upgrade.maxLevel = 5; }, 5},
        {"the maximum back", [&] { upgrade.maxLevel = 100; }, 5},
        {"all deleted", [&] { store.DeleteAll(); }, 1},
        {"another store", [&] { engine::KeyValueStore::SetCurrent(&other); }, 3},
        {"the first store back", [&] { engine::KeyValueStore::SetCurrent(&store); }, 1},
    };
    for (const auto& c : cases) {
        c.make();
        EXPECT_EQ(upgrade.CurrentLevel(), c.level) << c.change;
    }
}

}  // namespace
