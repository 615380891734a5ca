// Welcome back: the time away on a clock the test turns, the saved rate of the last session, the
// credit's limits, and the card that counts it up.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "game/economy/offline_earnings.h"
#include "game/flow/save_data.h"
#include "game/framework/storage/prefs_store.h"
#include "game/tutorial/screen_rect.h"
#include "game/ui/ui_welcome_back.h"
#include "tests/game/tutorial/tutorial_session.h"

namespace {

constexpr double kStart = 1.8e9;

class WelcomeBack : public TutorialSession {
protected:
    void SetUp() override {
        TutorialSession::SetUp();
        OfflineEarnings::Clock = [this] { return now; };
    }
    void TearDown() override {
        TutorialSession::TearDown();
        OfflineEarnings::Clock = nullptr;
    }
    // A session of play that pays for voxels, then the game is closed; the balance it left.
    void PlayASession() {
        SaveData::SetTutorialCompleted(true);
        StartSession();
        ASSERT_TRUE(UntilPlay());
        RealSeconds(20.0f);
        left = Money();
        EndSession();
    }
    static double SavedRate() { return Pello::Data::PrefsStore::GetDouble(OfflineEarnings::kRateKey, 0.0); }

    double now = kStart;
    double left = 0.0;
};

}  // namespace

TEST_F(WelcomeBack, TheTimeAwayPaysHalfTheMeasuredRateWithinItsLimits) {
    struct Case {
        const char* name;
        double away;
        double creditedSeconds;
    };
    const Case cases[] = {
        {"two minutes or less", 120.0, 0.0},
        {"ten minutes", 600.0, 600.0},
        {"a day, capped at two hours", 86400.0, 7200.0},
        {"the clock put back", -3600.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store.DeleteAll();
        now = kStart;
        ASSERT_NO_FATAL_FAILURE(PlayASession());
        const double rate = SavedRate();
        ASSERT_GT(rate, 0.0);
        now = kStart + c.away;
        StartSession();
        Frame(3);
        ASSERT_TRUE(OfflineEarnings::HasInstance());
        const double expected = c.creditedSeconds * rate * OfflineEarnings::kShare;
        EXPECT_DOUBLE_EQ(OfflineEarnings::Instance()->welcomeBackAmount, expected);
        EXPECT_DOUBLE_EQ(Money(), left + expected);
    }
}

TEST_F(WelcomeBack, TheCardCountsTheCreditUpOnceAndTheRateIsKeptWhilePlaying) {
    ASSERT_NO_FATAL_FAILURE(PlayASession());
    now += 1800.0;
    StartSession();
    ASSERT_TRUE(UntilPlay());
    UiWelcomeBack* card = UiWelcomeBack::Instance();
    ASSERT_NE(card, nullptr);
    const double credit = OfflineEarnings::Instance()->welcomeBackAmount;
    ASSERT_GT(credit, 0.0);
    Frame(3);
    EXPECT_TRUE(card->IsShown());
    EXPECT_LT(card->shownAmount, credit);
    RealSeconds(2.0f);
    EXPECT_DOUBLE_EQ(card->shownAmount, credit);
    EXPECT_NE(card->awayText->text.find("30m"), std::string::npos) << card->awayText->text;
    // Put away by its button, as a finger does it; the game goes on unfrozen.
    const std::optional<engine::UiRect> button = ScreenRect::Of(card->collectButton->gameObject());
    ASSERT_TRUE(button.has_value());
    TapAt({button->Center().x, static_cast<float>(platform.ScreenHeight()) - button->Center().y});
    EXPECT_FALSE(card->IsShown());
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    // Saved every few seconds, so a game killed in play still knows when it was last seen.
    now += 100.0;
    RealSeconds(OfflineEarnings::kSaveEvery + 0.5f);
    EXPECT_DOUBLE_EQ(Pello::Data::PrefsStore::GetDouble(OfflineEarnings::kLastSeenKey, 0.0), now);
}

TEST_F(WelcomeBack, AQuickLookKeepsTheRateALongSessionMeasured) {
    ASSERT_NO_FATAL_FAILURE(PlayASession());
    const double rate = SavedRate();
    StartSession();
    ASSERT_TRUE(UntilPlay());
    RealSeconds(2.0f);
    EndSession();
    EXPECT_DOUBLE_EQ(SavedRate(), rate);
}

TEST_F(WelcomeBack, APlayerStillInTheLessonsGetsNoCredit) {
    ASSERT_NO_FATAL_FAILURE(PlayASession());
    SaveData::SetTutorialCompleted(false);
    now += 3600.0;
    StartSession();
    Frame(3);
    EXPECT_EQ(OfflineEarnings::Instance()->welcomeBackAmount, 0.0);
}
