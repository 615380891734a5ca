// The bot on a resumed save: it collects the "Welcome back" card as a player would, after which
// its speed-up taps, which the card's backdrop takes while it shows, reach the game again.
#include <gtest/gtest.h>

#include "game/autoplay/player_bot.h"
#include "game/economy/offline_earnings.h"
#include "game/flow/save_data.h"
#include "game/flow/time_manager.h"
#include "game/ui/ui_welcome_back.h"
#include "tests/game/tutorial/tutorial_session.h"

namespace {

class BotWelcomeBack : public TutorialSession {
protected:
    void SetUp() override {
        TutorialSession::SetUp();
        OfflineEarnings::Clock = [this] { return now; };
    }
    void TearDown() override {
        TutorialSession::TearDown();
        OfflineEarnings::Clock = nullptr;
    }
    static bool CardShown() { return UiWelcomeBack::HasInstance() && UiWelcomeBack::Instance()->IsShown(); }

    double now = 1.8e9;
};

TEST_F(BotWelcomeBack, CollectsTheCardThenPlaysAtTheSpeedUp) {
    SaveData::SetTutorialCompleted(true);
    StartSession();
    ASSERT_TRUE(UntilPlay());
    RealSeconds(20.0f);
    EndSession();
    now += 1800.0;
    StartSession();
    ASSERT_TRUE(UntilPlay());
    ASSERT_TRUE(Until(CardShown, 1.0f));
    PlayerBot::Create(0, nullptr);
    // A look at the card, then its button.
    EXPECT_TRUE(Until([] { return !CardShown(); }, 3.0f)) << "the card is still up";
    EXPECT_TRUE(Until([] { return engine::Time::TimeScale() == TimeManager::kSpeedUpScale; }, 5.0f));
}

}  // namespace
