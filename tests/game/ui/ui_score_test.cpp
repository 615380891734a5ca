// The level's score: payments raise it, the level's end keeps the best, the score label counts
// up in steps; the progress bar eases to each share from the share it shows.
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "game/economy/money_manager.h"
#include "game/framework/storage/prefs_store.h"
#include "game/ui/progress_bar.h"
#include "game/ui/score_manager.h"
#include "game/ui/score_updater.h"
#include "tests/game/ui/ui_tap_fixture.h"

namespace {

// Follows a level's score from payment to label. Payments raised on MoneyManager's event add to
// ScoreManager's score, SaveGains or the level's end turns it into the stored best, and
// ScoreUpdater prints either one. The progress bar is tested apart from these, on its own image.
// Score and events are static, so TearDown clears the events before the base drops the store.
class UiScore : public UiTapTest {
protected:
    void TearDown() override {
        ScoreManager::OnScoreChange.Clear();
        MoneyManager::OnMoneyGiven.Clear();
        UiTapTest::TearDown();
    }
    ScoreManager* MakeManager() { return engine::GameObject::Create("ScoreManager")->AddComponent<ScoreManager>(); }
};

}  // namespace

TEST_F(UiScore, SaveGainsKeepsTheHigherOfTheBestAndTheScore) {
    struct Case {
        double best;
        int score;
        double kept;
    };
    // Below the best, above it, both zero, and equal.
    for (const Case c : {Case{40, 25, 40}, Case{40, 55, 55}, Case{0, 0, 0}, Case{40, 40, 40}}) {
        ScoreManager::SetBestScore(c.best);
        ScoreManager* manager = MakeManager();
        ScoreManager::SetScore(c.score);
        manager->SaveGains();
        EXPECT_EQ(ScoreManager::BestScore(), c.kept) << c.best << " vs " << c.score;
        // Destroyed at once, so the next case's manager is not a second one beside it.
        engine::DestroyImmediate(&manager->gameObject());
    }
}

TEST_F(UiScore, PaymentsRaiseTheScoreAndTheLevelsEndKeepsItBeforeTheScreenChanges) {
    ScoreManager::SetBestScore(10);
    MakeManager();
    EXPECT_EQ(ScoreManager::Score(), 0);
    // Two halves tell where the rounding happens: 7.5 + 7.5 gives 15, while rounding each payment
    // would give 14 or 16.
    MoneyManager::OnMoneyGiven({0.0f, 0.0f, 0.0f}, 7.5);
    MoneyManager::OnMoneyGiven({0.0f, 0.0f, 0.0f}, 7.5);
    EXPECT_EQ(ScoreManager::Score(), 15) << "whole coins of the level's gains";
    // No best score is negative, so -1 left here would mean that the state change never came.
    double bestWhenShown = -1.0;
    // Reads the best at the moment the state changes, as a screen opened by it would; saving after
    // the event would still show 10.
    GameManager::OnGameStateChange.Subscribe([&](GameStates) { bestWhenShown = ScoreManager::BestScore(); });
    engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    GameManager::LevelCompleted();
    EXPECT_EQ(bestWhenShown, 15.0);
}

TEST_F(UiScore, ABadSavedBestScoreReadsAsZero) {
    // Written straight to the store under the score's key, so the check falls on the reading side.
    Pello::Data::PrefsStore::SetDouble(ScoreManager::BestScoreKey, -5.0);
    EXPECT_EQ(ScoreManager::BestScore(), 0.0);
}

TEST_F(UiScore, TheCountUpPrintsEvenStepsThenTheExactScore) {
    MakeManager();
    auto* label = engine::GameObject::Create("Label")->AddComponent<engine::Text>();
    auto* updater = label->gameObject().AddComponent<ScoreUpdater>();
    updater->scoreText = label;
    updater->animate = true;
    updater->useScaleAnimation = true;
    std::vector<std::string> printed;
    ScoreManager::SetScore(103);
    for (int i = 0; i < 30; ++i) {
        Frame();
        // Keeps a text only when it differs from the last, so the list shows the steps whatever
        // number of frames each one stays.
        if (printed.empty() || printed.back() != label->text) printed.push_back(label->text);
    }
    // The steps rise by 20, and the fifth prints the exact 103 instead of 100.
    EXPECT_EQ(printed, (std::vector<std::string>{"20", "40", "60", "80", "103"}));
    EXPECT_FLOAT_EQ(updater->transform().LocalScale().x, 1.0f) << "the punches settle";
    updater->isCurrentScore = false;
    ScoreManager::SetBestScore(250);
    // Switching the label off and on makes the updater print anew, with no frame in between.
    label->gameObject().SetActive(false);
    label->gameObject().SetActive(true);
    EXPECT_EQ(label->text, "250") << "the best score, as stored";
}

TEST_F(UiScore, ASecondPercentEasesFromTheShareShownThen) {
    auto* fill = engine::GameObject::Create("Fill")->AddComponent<engine::Image>();
    auto* bar = fill->gameObject().AddComponent<ProgressBar>();
    bar->fillImage = fill;
    bar->SetPercent(0.0f, true);
    bar->SetPercent(1.0f, false);
    Frame();
    Frame();
    Frame();
    // Three frames in, the bar must be truly between the ends, or the comparison below would prove
    // nothing.
    const float shown = bar->VisualPercent;
    ASSERT_GT(shown, 0.0f);
    ASSERT_LT(shown, 1.0f);
    bar->SetPercent(0.2f, false);
    Frame();
    // An ease restarted from 1.0 would still be above the share shown after a single frame.
    EXPECT_LE(bar->VisualPercent, shown) << "from the share shown, not from the end of the first";
    Seconds(0.3f);
    // The first ease must be gone by now, or it would pull the bar back towards 1.
    EXPECT_FLOAT_EQ(bar->VisualPercent, 0.2f);
    EXPECT_FLOAT_EQ(fill->fillAmount, 0.2f);
    // A share above 1 is held at 1.
    bar->SetPercent(7.0f, true);
    EXPECT_FLOAT_EQ(bar->Percent, 1.0f);
}
