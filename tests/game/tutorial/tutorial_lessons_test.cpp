// The three lessons through the real scenes: their order, the freeze, the money they hand out,
// the prices they point at, the tap lesson's touch and a restart in the middle of each.
#include <gtest/gtest.h>

#include "game/economy/pello_upgrade_manager.h"
#include "game/flow/save_data.h"
#include "game/flow/time_manager.h"
#include "game/flow/tutorial_hooks.h"
#include "tests/game/tutorial/tutorial_session.h"

namespace {

using Type = PelloUpgrade::UpgradeType;

double Price(Type type) { return PelloUpgradeManager::GetUpgrade(type)->CurrentPrice(); }
float Scale() { return engine::Time::TimeScale(); }

enum class Lesson { FirstMinion, TapTap, SecondMinion, Merge };

const char* HintOf(Lesson lesson) {
    switch (lesson) {
        case Lesson::FirstMinion:
        case Lesson::SecondMinion: return TutorialManager::kMinionText;
        case Lesson::TapTap: return TutorialManager::kTapTapText;
        case Lesson::Merge: return TutorialManager::kMergeText;
    }
    return "";
}

class Lessons : public TutorialSession {
protected:
    // Plays a fresh save up to the prompt of `lesson`, answering the ones before it.
    void PlayTo(Lesson lesson) {
        StartSession();
        for (Lesson step : {Lesson::FirstMinion, Lesson::TapTap, Lesson::SecondMinion, Lesson::Merge}) {
            ASSERT_TRUE(Until([step] { return Prompting(HintOf(step)); })) << "no prompt: " << HintOf(step);
            if (step == lesson) return;
            if (step == Lesson::TapTap) {
                TapTheSite();
            } else {
                ASSERT_NO_FATAL_FAILURE(TapTheHand());
            }
        }
    }
};

}  // namespace

TEST_F(Lessons, TheThreeLessonsComeInOrderFrozenWithTheMoneyTheyNeed) {
    StartSession();
    ASSERT_TRUE(Until([] { return Prompting(TutorialManager::kMinionText); }));
    EXPECT_EQ(Crew(), 1);
    EXPECT_EQ(Money(), 5.0);
    const double firstMinion = Price(Type::Minion);
    EXPECT_LE(firstMinion, 5.0);
    // Frozen until the player answers.
    RealSeconds(3.0f);
    EXPECT_TRUE(Prompting(TutorialManager::kMinionText));
    ASSERT_NO_FATAL_FAILURE(TapTheHand());
    EXPECT_EQ(Crew(), 2);
    EXPECT_DOUBLE_EQ(Money(), 5.0 - firstMinion);
    EXPECT_EQ(Scale(), 1.0f);

    // Before the tap lesson opens a tap does not speed up; once it is open its touch does.
    TapTheSite();
    EXPECT_EQ(Scale(), 1.0f);
    ASSERT_TRUE(Until([] { return Prompting(TutorialManager::kTapTapText); }, 3.0f));
    RealSeconds(3.0f);
    EXPECT_TRUE(Prompting(TutorialManager::kTapTapText));
    TapTheSite();
    EXPECT_EQ(Scale(), TimeManager::kSpeedUpScale);
    EXPECT_TRUE(SaveData::TutorialTapTapCompleted());
    EXPECT_FALSE(Tutorial()->isHandOpen);

    ASSERT_TRUE(Until([] { return Prompting(TutorialManager::kMinionText); }));
    EXPECT_EQ(Money(), 5.0);
    const double secondMinion = Price(Type::Minion);
    EXPECT_LE(secondMinion, 5.0);
    ASSERT_NO_FATAL_FAILURE(TapTheHand());
    EXPECT_EQ(Crew(), 3);
    EXPECT_TRUE(SaveData::TutorialMinionAddingCompleted());

    ASSERT_TRUE(Until([] { return Prompting(TutorialManager::kMergeText); }, 3.0f));
    EXPECT_EQ(Money(), 5.0);
    EXPECT_EQ(Price(Type::Merge), 5.0);
    RealSeconds(3.0f);
    EXPECT_TRUE(Prompting(TutorialManager::kMergeText));
    ASSERT_NO_FATAL_FAILURE(TapTheHand());
    EXPECT_TRUE(SaveData::TutorialCompleted());
    EXPECT_TRUE(SaveData::TimeScaleChangeable());
    EXPECT_EQ(Scale(), 1.0f);
    EXPECT_EQ(Money(), 0.0);
    // Past the tutorial the prices run free again.
    EXPECT_GT(Price(Type::Merge), 5.0);
    for (const char* step : {"MinionAdding", "TapTap", "Merge"}) {
        EXPECT_TRUE(logs.Contains(engine::LogLevel::Info, std::string("PelloAnalytics.Vemo.TutorialStepStartedEvent(tutorialStep: ") + step + ")"))
            << step;
    }
    RealSeconds(1.0f);
    EXPECT_FALSE(Tutorial()->visual->gameObject().ActiveSelf());
    // The three became one of the next level.
    EXPECT_EQ(Crew(), 1);
}

TEST_F(Lessons, ARestartInTheMiddleOfALessonBringsThatLessonBack) {
    for (Lesson lesson : {Lesson::FirstMinion, Lesson::TapTap, Lesson::SecondMinion, Lesson::Merge}) {
        SCOPED_TRACE(HintOf(lesson));
        EndSession();
        store.DeleteAll();
        ASSERT_NO_FATAL_FAILURE(PlayTo(lesson));
        const int crew = Crew();
        StartSession();
        ASSERT_TRUE(Until([lesson] { return Prompting(HintOf(lesson)); }, 30.0f));
        EXPECT_EQ(Crew(), crew);
        if (lesson != Lesson::TapTap) {
            EXPECT_EQ(Money(), 5.0);
        }
        // Answered, it moves on as in an unbroken run.
        if (lesson == Lesson::TapTap) {
            TapTheSite();
            EXPECT_TRUE(SaveData::TutorialTapTapCompleted());
        } else {
            ASSERT_NO_FATAL_FAILURE(TapTheHand());
        }
        EXPECT_NE(Scale(), 0.0f);
    }
    EXPECT_TRUE(SaveData::TutorialCompleted());
}

TEST_F(Lessons, ASaveWithTheTutorialDoneGoesStraightToPlay) {
    SaveData::SetTutorialCompleted(true);
    StartSession();
    ASSERT_TRUE(UntilPlay());
    RealSeconds(8.0f);
    EXPECT_FALSE(Tutorial()->isHandOpen);
    EXPECT_EQ(Scale(), 1.0f);
    EXPECT_GT(Money(), 0.0);
    TapTheSite();
    EXPECT_EQ(Scale(), TimeManager::kSpeedUpScale);
}
