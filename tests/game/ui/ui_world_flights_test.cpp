// The flights that cross the world: a scene coin collected into its counter, a spark burst that
// pays one per spark, a sender set up wrong, the delayed coin burst of a held credit, and the
// collect and deliver animations that carry an object onto a target.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/particles/particle_system.h"
#include "engine/runtime/runtime.h"
#include "engine/storage/memory_store.h"
#include "engine/time/time.h"
#include "game/economy/currency_manager.h"
#include "game/ui/currency_flow_object.h"
#include "game/ui/currency_flow_particle.h"
#include "game/ui/pello_collect_animation.h"
#include "game/ui/pello_deliver_animation.h"
#include "game/ui/ui_currency.h"

namespace {

// The tests drive whole frames by hand and watch two things: the stored balance through Money()
// and the announced amounts in changes. Members are destroyed in reverse order, so the runtime is
// gone before the store it was declared after.
class UiWorldFlights : public testing::Test {
protected:
    void SetUp() override {
        engine::KeyValueStore::SetCurrent(&store);
        Currency money;
        money.CurrencyType = CurrencyType::Money;
        engine::GameObject::Create("CurrencyManager")
            ->AddComponent<CurrencyManager>(CurrencyData{CurrencyType::Money, {money}});
        // Every amount is recorded in the order it is heard, whether it only announces a gain or
        // stores one. The callback captures this and the event is static, so TearDown has to clear
        // it before the fixture dies.
        CurrencyManager::OnCurrencyChange.Subscribe([this](engine::Transform*, double amount, CurrencyFlowObjectType, CurrencyType) {
            changes.push_back(amount);
        });
        // Flights end at the counter, here at the world's origin.
        counter = engine::GameObject::Create("Counter")->AddComponent<UiCurrency>();
        counter->animationType = UiCurrency::CurrencyAnimationType::Flow;
    }
    void TearDown() override {
        // The time scale, the two events and the current store are shared by the whole process. A
        // scale left at zero would freeze the next test, and the store pointer would outlive the
        // member it points to.
        engine::Time::SetTimeScale(1.0f);
        CurrencyManager::OnCurrencyChange.Clear();
        CurrencyManager::OnCurrencyValueChanged.Clear();
        engine::KeyValueStore::SetCurrent(nullptr);
    }
    void Seconds(float seconds) {
        // Steps at 30 frames a second, rounded to the nearest whole frame: 0.3 s gives 9.5, cut to
        // 9 frames. The step handed to the runtime is real time, so it goes on even when the time
        // scale is zero.
        for (int i = 0; i < static_cast<int>(seconds * 30.0f + 0.5f); ++i) runtime.Frame(1.0 / 30.0);
    }
    static double Money() { return CurrencyManager::GetAmount(CurrencyType::Money); }
    // Equal minimum and maximum values take the chance out of lifetime and speed. A life of 20
    // seconds outlasts the test, so no spark dies of age before it has paid.
    static CurrencyFlowParticle* Sparks(const glm::vec3& at) {
        auto* object = engine::GameObject::Create("Sparks");
        object->transform().SetPosition(at);
        auto* system = object->AddComponent<engine::ParticleSystem>();
        engine::ParticleSettings look;
        look.lifetimeMin = look.lifetimeMax = 20.0f;
        look.speedMin = look.speedMax = 3.0f;
        system->SetSettings(look);
        auto* flight = object->AddComponent<CurrencyFlowParticle>();
        flight->particle = system;
        return flight;
    }

    engine::MemoryStore store;
    engine::Runtime runtime;
    engine::LogCapture log;
    UiCurrency* counter = nullptr;
    std::vector<double> changes;
};

}  // namespace

TEST_F(UiWorldFlights, ACollectedSceneCoinFliesInAndIsStoredWhenItArrives) {
    auto* object = engine::GameObject::Create("Coin");
    // Fifteen units from the counter at 30 units a second is a flight of half a second. The checks
    // fall at about 0.3 s, still flying, and 0.7 s, landed.
    object->transform().SetPosition({0.0f, 0.0f, 15.0f});
    auto* coin = object->AddComponent<CurrencyFlowObject>();
    coin->visual = &engine::GameObject::Create("Visual", &object->transform())->transform();
    coin->Init();
    Seconds(0.3f);
    coin->CollectCoin();
    EXPECT_EQ(Money(), 0.0) << "announced only";
    Seconds(0.3f);
    EXPECT_EQ(Money(), 0.0) << "still flying, at 30 units a second";
    EXPECT_FLOAT_EQ(object->transform().LocalScale().x, CurrencyFlowObject::kCollectScale);
    Seconds(0.4f);
    // The test sets no amount, so the 5 comes from the coin itself.
    EXPECT_EQ(Money(), 5.0);
    EXPECT_FALSE(object->ActiveSelf()) << "back to rest";
    EXPECT_EQ(object->transform().LocalScale(), glm::vec3(1.0f));
}

TEST_F(UiWorldFlights, ASparkBurstOfSevenPaysSevenTimesOne) {
    CurrencyFlowParticle* sparks = Sparks({0.0f, 4.0f, 6.0f});
    CurrencyManager::CurrencyAddParticle(7.0, &sparks->transform(), CurrencyType::Money);
    // Stops just short of the delay, while the sparks still drift and none has been drawn to the
    // counter. The burst must already hold its full number here.
    Seconds(sparks->delay - 0.05f);
    ASSERT_EQ(sparks->particle->Particles().size(), 7u) << "one spark per unit";
    EXPECT_EQ(Money(), 0.0) << "flying free first";
    Seconds(3.0f);
    EXPECT_EQ(Money(), 7.0);
    // The amounts heard add up to 14 while the balance is 7, which shows that the opening 7 is an
    // announcement and only the ones are stored.
    EXPECT_EQ(changes, (std::vector<double>{7, 1, 1, 1, 1, 1, 1, 1})) << "the announcement, then one per spark";
    EXPECT_FALSE(sparks->gameObject().ActiveSelf());
    EXPECT_EQ(sparks->particle->Settings().gravity, glm::vec3(0.0f)) << "its own gravity restored (none)";
}

TEST_F(UiWorldFlights, ASenderWithoutItsFlightIsNamedAndTheGainStoredAtOnce) {
    for (const CurrencyFlowObjectType kind : {CurrencyFlowObjectType::WorldObject, CurrencyFlowObjectType::Particle}) {
        engine::Transform& bare = engine::GameObject::Create("Bare")->transform();
        // The balance carries over between the two kinds, 0 to 3 and then 3 to 6, so each pass
        // compares with its own start.
        const double before = Money();
        if (kind == CurrencyFlowObjectType::WorldObject) {
            CurrencyManager::CurrencyAddObject(3.0, &bare, CurrencyType::Money);
        } else {
            CurrencyManager::CurrencyAddParticle(3.0, &bare, CurrencyType::Money);
        }
        EXPECT_EQ(Money(), before + 3.0);
    }
    // Counted once after the loop: one error for each kind of flight, both naming the same object
    // name.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "UiCurrency: 'Bare' announces a flight it does not carry"), 2);
}

TEST_F(UiWorldFlights, AHeldCreditIsCountedAsItsDelayedCoinsLandEvenWhileTheGameIsFrozen) {
    CurrencyManager::CurrencyAdd(120.0, CurrencyType::Money);
    Seconds(1.2f);
    // The 120 is already in the balance; holding it back changes only what the counter shows, 120
    // - 120 = 0.
    counter->HoldBack(120.0);
    EXPECT_EQ(counter->Shown(), 0.0) << "left out while the card shows it";
    engine::Time::SetTimeScale(0.0f);
    // Twelve coins stand for the 120 held back. They bring no new money, so the balance must read
    // the same after they land.
    counter->BurstIn({300.0f, 400.0f}, 120.0, 12);
    Seconds(0.3f);
    EXPECT_EQ(counter->FlightsInTheAir(), 12);
    EXPECT_EQ(counter->Shown(), 0.0) << "the coins are scattering";
    // About 1.8 seconds after the burst in all, with the time scale still zero. Coins moved by
    // scaled time would still be in the air.
    Seconds(1.5f);
    EXPECT_EQ(counter->FlightsInTheAir(), 0) << "real time: the freeze does not hold them";
    EXPECT_EQ(counter->InFlight(), 0.0);
    EXPECT_EQ(Money(), 120.0) << "stored once, never again on landing";
}

TEST_F(UiWorldFlights, CollectAndDeliverCarryTheObjectOntoTheTargetThenCallBackOnce) {
    engine::Transform& target = engine::GameObject::Create("Target")->transform();
    target.SetPosition({6.0f, 2.0f, 0.0f});
    for (const bool deliver : {false, true}) {
        auto* object = engine::GameObject::Create(deliver ? "Delivered" : "Collected");
        // Declared inside the loop so that each animation starts from zero. The callbacks hold
        // these by reference, so both must have fired before the pass ends; the waits below leave
        // 1.8 seconds for that.
        int started = 0, completed = 0;
        const auto onStart = [&] { ++started; };
        const auto onComplete = [&] {
            ++completed;
            EXPECT_EQ(started, 1);
        };
        if (deliver) {
            object->AddComponent<PelloDeliverAnimation>()->DeliverAnimation(&target, onComplete, onStart);
        } else {
            object->AddComponent<PelloCollectAnimation>()->CollectAnimation(&target, onComplete, onStart);
        }
        EXPECT_EQ(started, 1) << "at once";
        Seconds(0.2f);
        // The object starts at the origin, about 6.3 units from the target, so half a unit tells a
        // flight under way from one that jumped straight to its end.
        EXPECT_GT(glm::distance(object->transform().Position(), target.Position()), 0.5f) << "on its way";
        Seconds(1.6f);
        EXPECT_EQ(completed, 1);
        EXPECT_LT(glm::distance(object->transform().Position(), target.Position()), 1e-3f) << (deliver ? "deliver" : "collect");
        EXPECT_LT(object->transform().LocalScale().x, 1e-3f) << "shrunk away";
    }
}
