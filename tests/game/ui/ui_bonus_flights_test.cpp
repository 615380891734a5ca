// A bonus round's payments through the real scenes and a held finger: each is stored at once
// and flies in as sparks, the completing one as coins; the counter ends on the stored balance.
#include <gtest/gtest.h>

#include "game/flow/save_data.h"
#include "game/ui/currency_flow_object.h"
#include "game/ui/currency_flow_particle.h"
#include "game/ui/ui_hud.h"
#include "game/ui/ui_manager.h"
#include "tests/game/ui/bonus_scenes_fixture.h"

namespace {

// Holds one finger down through a whole bonus round, sampling every frame how many sparks and
// coins are active and whether the counter trails the stored money. Once the level is completed
// the finger lifts, three seconds' worth of frames let the last flights land, and the counter is
// compared with the balance.
class UiBonusFlights : public BonusScenesTest {
protected:
    template <class T>
    static int Flying() {
        int count = 0;
        // Adds 1 for an active flight and 0 for an idle one, so objects that exist but are not
        // flying do not count.
        for (T* flight : engine::World::Current().FindObjectsOfType<T>()) count += flight->IsActive();
        return count;
    }
};

}  // namespace

TEST_F(UiBonusFlights, PaymentsFlyAsSparksTheCompletingOneAsCoinsAndTheCounterEndsOnTheBalance) {
    SkipTutorial();
    SaveData::SetBonusRoundDue(true);
    ASSERT_NO_FATAL_FAILURE(BootWithBonus());
    ASSERT_NO_FATAL_FAILURE(UntilGameplay());
    const UiCurrency& counter = *UIManager::Instance()->gameObject().GetComponentInChildren<UiHud>(true)->Counter();
    // No up event follows until the loop is over, so the finger stays down throughout.
    platform.Script(platform.Frame(), {Kind::FingerDown, 1, 540, 900});
    int mostSparks = 0, mostCoins = 0;
    bool countedBehind = false;
    // Stops after 1800 frames at the latest, so a round that never completes fails the state check
    // below instead of hanging.
    for (int i = 0; i < 30 * 60 && GameManager::CurrentState() != GameStates::LevelCompleted; ++i) {
        Frame();
        // The peaks are kept because flights come and go, and a single reading at the end could
        // miss them.
        mostSparks = std::max(mostSparks, Flying<CurrencyFlowParticle>());
        mostCoins = std::max(mostCoins, Flying<CurrencyFlowObject>());
        countedBehind |= counter.Shown() < CurrencyManager::GetAmount(CurrencyType::Money) && counter.InFlight() > 0.0;
    }
    platform.Script(platform.Frame(), {Kind::FingerUp, 1, 540, 900});
    ASSERT_EQ(GameManager::CurrentState(), GameStates::LevelCompleted);
    EXPECT_GE(mostSparks, 1);
    EXPECT_EQ(mostCoins, UiCurrency::kJackpotCoins);
    EXPECT_TRUE(countedBehind) << "stored at once, counted on landing";
    Frames(30 * 3);
    EXPECT_EQ(Flying<CurrencyFlowParticle>() + Flying<CurrencyFlowObject>(), 0);
    EXPECT_DOUBLE_EQ(counter.InFlight(), 0.0);
    EXPECT_NEAR(counter.Shown(), CurrencyManager::GetAmount(CurrencyType::Money), 1e-6);
}
