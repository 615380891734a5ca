// Balances: start grants, immediate and announced changes, both events, text storage, hostile saves, voxel pay.
#include "game/economy/currency_manager.h"

#include <functional>

#include "economy_fixture.h"
#include "engine/storage/memory_store.h"
#include "tests/game/economy/culture_scope.h"
#include "game/economy/money_manager.h"
#include "game/ui/upgrade_purchase.h"

namespace {

// Drives the static balance interface of CurrencyManager against an in-memory store and watches
// both of its events. A typical test makes the manager, calls Listen, changes a balance and then
// compares three things: the stored text, the announcements kept as Change records, and the
// balance that each value listener read. Setup that should not be recorded has to run before
// Listen. Balances live in the store under one key per currency, so they outlast a manager, and
// tests may write that text directly to imitate an older or damaged save.
struct Change {
    engine::Transform* senderPos;
    double amount;
    CurrencyFlowObjectType objectType;
    CurrencyType type;
    bool operator==(const Change&) const = default;
};

class CurrencyManagerTest : public EconomyTest {
protected:
    // Starts recording, so changes made earlier are left out. The second listener calls GetAmount
    // inside the callback, which shows whether the new balance was already stored when the event
    // was raised.
    void Listen() {
        CurrencyManager::OnCurrencyChange.Subscribe(
            [this](engine::Transform* t, double a, CurrencyFlowObjectType o, CurrencyType c) {
                changes.push_back({t, a, o, c});
            });
        CurrencyManager::OnCurrencyValueChanged.Subscribe([this](std::optional<CurrencyType> type) {
            // A fatal assertion returns from this lambda only. It keeps the dereference below from
            // running on an empty optional, but the test itself goes on.
            ASSERT_TRUE(type);
            valuesSeen.push_back(CurrencyManager::GetAmount(*type));
        });
    }
    // Gives a start grant to the first record alone, so the other currencies show what happens
    // without one.
    static CurrencyData WithMoneyStart(double amount) {
        CurrencyData data = ThreeCurrencies();
        data.allCurrencies[0].addStartAmount = true;
        data.allCurrencies[0].startAmount = amount;
        return data;
    }

    std::vector<Change> changes;
    // The balance as each value listener found it.
    std::vector<double> valuesSeen;
};

TEST_F(CurrencyManagerTest, StartAmountIsGrantedOnceToANewPlayer) {
    // An earlier balance with no start flag: the grant has to overwrite the 42, not add to it and
    // give 292.
    store.SetString("CurrencyMoney", "42");
    engine::GameObject* scene = engine::GameObject::Create("scene");
    // Built by hand so that the test holds the scene and can destroy it later.
    scene->AddComponent<CurrencyManager>(WithMoneyStart(250));
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::Money), 250.0) << "the grant replaces what was there";
    EXPECT_EQ(store.GetInt("CurrencyMoneyisStart"), 1);
    // The flag is written just for a currency that has a grant.
    EXPECT_FALSE(store.HasKey("CurrencyCoinisStart"));

    // Moves the balance off 250, so a second grant would be visible below.
    CurrencyManager::CurrencyAdd(-50, CurrencyType::Money);
    // The manager goes but the store stays, as after a restart. The next manager finds the flag
    // set to 1 and leaves 250 - 50 = 200 alone.
    engine::DestroyImmediate(scene);
    MakeCurrencyManager(WithMoneyStart(250));
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::Money), 200.0);
}

TEST_F(CurrencyManagerTest, NoStartAmountPastTheFirstLevel) {
    // Must come before the manager is made, because the grant is decided while the manager is
    // being created.
    SaveData::SetCurrentLevel(1);
    MakeCurrencyManager(WithMoneyStart(250));
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::Money), 0.0);
    EXPECT_FALSE(store.HasKey("CurrencyMoneyisStart"));
}

TEST_F(CurrencyManagerTest, CurrencyAddStoresAndRaisesBothEvents) {
    MakeCurrencyManager();
    // Added before Listen so that only the -30 is recorded.
    CurrencyManager::CurrencyAdd(100, CurrencyType::Money);
    Listen();
    CurrencyManager::CurrencyAdd(-30, CurrencyType::Money);
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::Money), 70.0);
    EXPECT_EQ(valuesSeen, std::vector<double>{70.0}) << "the value listener sees the stored balance";
    // A direct change has no sender on screen, so the announcement carries a null transform and
    // the UiSprite type.
    EXPECT_EQ(changes, (std::vector<Change>{{nullptr, -30, CurrencyFlowObjectType::UiSprite, CurrencyType::Money}}));
    // Spending does not lower the session total: it stays at 100 while the balance falls to 70.
    EXPECT_EQ(CurrencyManager::GetSessionAmount(CurrencyType::Money), 100.0);
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::Coin), 0.0);
}

// The three calls announce a gain with a different object type each and credit nothing. The money
// counts only once CurrencyAdd runs; crediting at both points would pay twice.
TEST_F(CurrencyManagerTest, AnnouncedGainsAreOnlyAnnounced) {
    MakeCurrencyManager();
    Listen();
    engine::Transform& sender = engine::GameObject::Create("minion")->transform();
    CurrencyManager::CurrencyAddFlow(50, &sender, CurrencyType::Money);
    CurrencyManager::CurrencyAddParticle(5, &sender, CurrencyType::Coin);
    CurrencyManager::CurrencyAddObject(7, &sender, CurrencyType::Diamond);
    EXPECT_EQ(changes, (std::vector<Change>{{&sender, 50, CurrencyFlowObjectType::UiSprite, CurrencyType::Money},
                                            {&sender, 5, CurrencyFlowObjectType::Particle, CurrencyType::Coin},
                                            {&sender, 7, CurrencyFlowObjectType::WorldObject, CurrencyType::Diamond}}));
    EXPECT_TRUE(valuesSeen.empty());
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::Money), 0.0);
    EXPECT_EQ(CurrencyManager::GetSessionAmount(CurrencyType::Money), 0.0);
    // What the counter does when the flight arrives.
    CurrencyManager::CurrencyAdd(50, CurrencyType::Money);
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::Money), 50.0);
    EXPECT_EQ(CurrencyManager::GetSessionAmount(CurrencyType::Money), 50.0);
}

TEST_F(CurrencyManagerTest, BalancesAreStoredAsTextAndReadNeverNegative) {
    MakeCurrencyManager();
    CurrencyManager::CurrencyAdd(0.1, CurrencyType::Diamond);
    CurrencyManager::CurrencyAdd(0.2, CurrencyType::Diamond);
    EXPECT_EQ(store.KindOf("CurrencyDiamond"), engine::ValueKind::String);
    // The sum is 0.30000000000000004 as a double. The exact comparison fails if the stored text is
    // cut to fewer digits than a double needs.
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::Diamond), 0.1 + 0.2) << "no digits are lost";
    CurrencyManager::CurrencyAdd(-1e20, CurrencyType::Coin);
    // The raw text is checked before GetAmount, since reading a negative balance can write 0 back,
    // as the next test shows.
    EXPECT_EQ(store.GetString("CurrencyCoin"), "-1e+20");
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::Coin), 0.0);
}

// Each bad text must be repaired by the first read, not merely hidden. NaN would stay NaN after
// any payment, and an infinite balance would never go down, so the store itself has to return to
// 0.
TEST_F(CurrencyManagerTest, AHostileSavedBalanceIsReplacedOnceAndBuyingWorksAgain) {
    const struct {
        const char* saved;
        const char* line;
    } cases[] = {
        {"NaN", "Saved CurrencyMoney is nan, outside 0..1.7976931348623157e+308; using 0 instead"},
        {"-Infinity", "Saved CurrencyMoney is -inf, outside 0..1.7976931348623157e+308; using 0 instead"},
        {"Infinity", "Saved CurrencyMoney is inf, outside 0..1.7976931348623157e+308; using 0 instead"},
        {"-250", "Saved CurrencyMoney is -250, outside 0..1.7976931348623157e+308; using 0 instead"},
    };
    MakeCurrencyManager();
    MakeUpgradeManager({Linear(PelloUpgrade::UpgradeType::Income, 10, 0)});
    PelloUpgrade& income = *PelloUpgradeManager::GetUpgrade(PelloUpgrade::UpgradeType::Income);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved);
        // Each pass resets all three keys, because the purchase at the end of the previous pass
        // changed the money and raised the Income level to 2.
        store.SetString("CurrencyMoney", c.saved);
        store.SetString("CurrencyCoin", "12");
        store.SetInt("Income", 1);
        engine::LogCapture log;
        EXPECT_FALSE(income.CanAfford());
        EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::Money), 0.0);
        // Both CanAfford and GetAmount read the balance, yet one line is logged: the first read
        // replaced the text, so the second finds a valid 0.
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.line)) << log.Lines()[0].text;
        EXPECT_EQ(store.GetString("CurrencyMoney"), "0");
        // The repair touches the damaged currency alone.
        EXPECT_EQ(store.GetString("CurrencyCoin"), "12");

        // 15 on top of the repaired 0 covers the price of 10 and leaves 5. Had -250 survived, the
        // balance would be -235 and the purchase would fail.
        CurrencyManager::CurrencyAdd(15, CurrencyType::Money);
        EXPECT_TRUE(UpgradePurchase::Buy(income));
        EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::Money), 5.0);
        EXPECT_EQ(income.CurrentLevel(), 2);
    }
}

// Balances are read many times a payment, so the last one read is kept; it must follow every
// change that can alter the read, and only those.
TEST_F(CurrencyManagerTest, AKeptBalanceFollowsEveryChangeOfTheStoreAndTheCulture) {
    CultureScope culture("en-US");
    MakeCurrencyManager();
    store.SetString("CurrencyMoney", "40");
    ASSERT_EQ(CurrencyManager::GetAmount(CurrencyType::Money), 40.0);
    engine::MemoryStore other;
    other.SetString("CurrencyMoney", "3");
    // The steps build on each other, so their order matters. "1,5" reads as 15 in en-US, where the
    // comma groups digits, and as 1.5 in de-DE, where it is the decimal mark: the same text must
    // be read again when only the culture changes. The last step finds 0 because the key was
    // deleted from the first store earlier. It also makes that store current again before the
    // local one is destroyed.
    const struct {
        const char* change;
        std::function<void()> make;
        double money;
    } cases[] = {
        {"written behind its back", [&] { store.SetString("CurrencyMoney", "41"); }, 41.0},
        {"a float written elsewhere", [&] { store.SetFloat("CurrentModelRatio", 0.5f); }, 41.0},
        {"an older save's text", [&] { store.SetString("CurrencyMoney", "1,5"); }, 15.0},
        {"another culture", [&] { engine::Culture::SetCurrent("de-DE"); }, 1.5},
        {"the culture back", [&] { engine::Culture::SetCurrent("en-US"); }, 15.0},
        {"another currency's balance", [&] { store.SetString("CurrencyCoin", "7"); }, 15.0},
        {"deleted", [&] { store.DeleteKey("CurrencyMoney"); }, 0.0},
        {"another store", [&] { engine::KeyValueStore::SetCurrent(&other); }, 3.0},
        {"the first store back", [&] { engine::KeyValueStore::SetCurrent(&store); }, 0.0},
    };
    for (const auto& c : cases) {
        c.make();
        // A non-fatal check lets the remaining steps run, including those that restore the culture
        // and the store.
        EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::Money), c.money) << c.change;
    }
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::Coin), 7.0) << "each currency keeps its own";
}

TEST_F(CurrencyManagerTest, DefaultCurrencyAccessorsAndDirectWrites) {
    CurrencyData data = ThreeCurrencies();
    // Coin rather than the first record, so a call that ignored the setting and used Money would
    // be noticed.
    data.DefaultCurrencyType = CurrencyType::Coin;
    CurrencyManager* manager = MakeCurrencyManager(std::move(data));
    Listen();
    // The forms without a type write to the default currency and stay silent. The forms with a
    // type, used further down, raise the value event but no announcement: 8 is set, then 2 is
    // added to reach 10.
    CurrencyManager::SetAmount(12);
    CurrencyManager::SetSessionAmount(3);
    EXPECT_TRUE(valuesSeen.empty()) << "the plain setter raises nothing";
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::Coin), 12.0);
    EXPECT_EQ(CurrencyManager::Amount(), 12.0);
    EXPECT_EQ(CurrencyManager::SessionAmount(), 3.0);
    EXPECT_EQ(manager->defaultCurrencyTypeID(), CurrencyType::Coin);
    manager->SetAmount(8, CurrencyType::Money);
    manager->ChangeAmount(2, CurrencyType::Money);
    EXPECT_EQ(valuesSeen, (std::vector<double>{8.0, 10.0}));
    EXPECT_TRUE(changes.empty());
}

TEST_F(CurrencyManagerTest, RecordsTheTemplateNamesAsPoolKeys) {
    CurrencyManager* manager = MakeCurrencyManager();
    // Index 1 is Coin: records are found by the position of their type.
    const Currency& coin = manager->allCurrencies[1];
    EXPECT_EQ(coin.CurrencyFlowName(), "CoinFlow");
    EXPECT_EQ(coin.CurrencyFlowObjectName(), "CoinFlowObject");
    EXPECT_EQ(coin.CurrencyFlowParticleName(), "CoinFlowParticle");
    EXPECT_EQ(coin.AmountKey(), "CurrencyCoin");
    EXPECT_EQ(coin.AmountStartKey(), "CurrencyCoinisStart");
}

TEST_F(CurrencyManagerTest, MissingManagerOrRecordChangesNothingAndSaysSo) {
    {
        engine::LogCapture log;
        // Runs before any manager exists. Both the change and the read must cope with that, and
        // the read gives 0.
        CurrencyManager::CurrencyAdd(5, CurrencyType::Money);
        EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::Money), 0.0);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Cannot find the instance of CurrencyManager"));
    }
    CurrencyData data = ThreeCurrencies();
    // Puts Diamond where Coin belongs. The lookup goes by index and then checks the record's type,
    // so Coin is refused instead of being paid into Diamond.
    std::swap(data.allCurrencies[1], data.allCurrencies[2]);
    MakeCurrencyManager(std::move(data));
    Listen();
    engine::LogCapture log;
    CurrencyManager::CurrencyAdd(5, CurrencyType::Coin);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "CurrencyManager has no record of Coin at index 1"));
    EXPECT_FALSE(store.HasKey("CurrencyCoin"));
    // Neither the requested currency nor the one found at its index may be written.
    EXPECT_FALSE(store.HasKey("CurrencyDiamond"));
    EXPECT_TRUE(valuesSeen.empty());
}

TEST_F(CurrencyManagerTest, APlacedVoxelPaysItsMoneyAtOnce) {
    MakeCurrencyManager();
    auto* money = engine::GameObject::Create("MoneyManager")->AddComponent<MoneyManager>();
    Listen();
    engine::Transform& point = engine::GameObject::Create("moneyPoint")->transform();
    // Unlike an announced flow, this credits the balance and the session total during the call,
    // with a single announcement.
    money->GiveMoney(&point, 12.5);
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::Money), 12.5);
    EXPECT_EQ(CurrencyManager::GetSessionAmount(CurrencyType::Money), 12.5);
    EXPECT_EQ(changes.size(), 1u);
    EXPECT_EQ(MoneyManager::Instance(), money);
}

}  // namespace
