// The interface in the real scenes: the in-game panel under a blackout that clears after the
// start, and the level-complete panel whose tap continues to the next level under the cover.
#include "engine/core/world.h"
#include "engine/time/time.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_panel_level_complete.h"
#include "tests/game/scenes/shipped_scenes_fixture.h"

namespace {

// Plays the shipped scenes through level end and continue, watching the shown panels, the cover's
// alpha and the number of scene loads. Each test boots, waits for gameplay and calls
// GameManager::LevelCompleted directly instead of playing the level. Taps go in as finger events
// and so pass through the real input path. The interface must outlive the level change, as
// UIManager is read on both sides of it.
class UiLevelFlow : public ShippedScenesTest {
protected:
    void TearDown() override {
        // The tests subscribe lambdas that hold a local counter by reference. They are dropped
        // before the base tears the scenes down, as the counter is gone by then.
        GameManager::OnGameSceneLoad.Clear();
        ShippedScenesTest::TearDown();
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 30.0f + 0.5f)); }
    static std::vector<std::string> Shown() {
        std::vector<std::string> names;
        for (const auto& panel : UIManager::Instance()->activePanels) names.push_back(panel->gameObject().Name());
        return names;
    }
    static float Cover() { return UIManager::Instance()->loadingBlackout->Group().alpha; }
    void TapScreen() {
        // Press and release get a frame each, so one tap lasts two frames.
        Next(Kind::FingerDown);
        Frame();
        Next(Kind::FingerUp);
        Frame();
    }
};

using Names = std::vector<std::string>;

}  // namespace

TEST_F(UiLevelFlow, ContinueLoadsTheNextLevelUnderTheCover) {
    ASSERT_NO_FATAL_FAILURE(BootShipped(Economy::Shipped));
    UntilGameplay();
    EXPECT_EQ(Shown(), (Names{"InGamePanel", "PauseLayer"}));
    EXPECT_FLOAT_EQ(Cover(), 1.0f) << "the start keeps the screen covered a second";
    Seconds(1.6f);
    EXPECT_FLOAT_EQ(Cover(), 0.0f);

    int loads = 0;
    GameManager::OnGameSceneLoad.Subscribe([&] { ++loads; });
    GameManager::LevelCompleted();
    Seconds(1.5f);
    EXPECT_EQ(Shown(), (Names{"LevelCompletePanel"}));
    // The reference turns false once the old level's manager is destroyed, which marks the moment
    // of the swap.
    const engine::Ref<GameManager> finished = GameManager::Instance();

    TapScreen();
    EXPECT_GT(Cover(), 0.0f);
    TapScreen();  // a second tap while the cover closes
    EXPECT_TRUE(finished) << "the old level stays until the cover is closed";
    Seconds(0.5f);
    EXPECT_FALSE(finished);
    UntilGameplay();
    // Two taps were made, but only the first may ask for a load.
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(Shown(), (Names{"InGamePanel", "PauseLayer"}));
    EXPECT_FLOAT_EQ(Cover(), 1.0f);
    Seconds(1.6f);
    EXPECT_FLOAT_EQ(Cover(), 0.0f);
}

TEST_F(UiLevelFlow, TheCompleteScreenIgnoresTapsInItsFirstMoments) {
    ASSERT_NO_FATAL_FAILURE(BootShipped(Economy::Shipped));
    UntilGameplay();
    Seconds(1.6f);
    int loads = 0;
    GameManager::OnGameSceneLoad.Subscribe([&] { ++loads; });
    GameManager::LevelCompleted();
    // The finale's fast taps go on into the new screen: it shows, but they do not continue.
    auto* panel = UIManager::Instance()->Panel<UiPanelLevelComplete>();
    ASSERT_NE(panel, nullptr);
    double shownAt = -1.0;
    // The taps go on from before the panel shows, and its time is taken at the first check that
    // finds it visible. The loop stops 0.15 s before the ignored span ends: a tap lasts about 0.07
    // s, so even the last one falls inside. The 60 rounds only bound the wait, and the assert
    // below catches a panel that never appeared.
    for (int i = 0; i < 60; ++i) {
        if (shownAt < 0.0 && panel->Group().alpha > 0.0f) shownAt = engine::Time::UnscaledElapsed();
        if (shownAt >= 0.0 && engine::Time::UnscaledElapsed() - shownAt > UiPanelLevelComplete::kIgnoreTapsSeconds - 0.15) break;
        TapScreen();
    }
    ASSERT_GE(shownAt, 0.0) << "the panel began to show";
    EXPECT_FALSE(panel->isTapToContinueClicked);
    EXPECT_LT(Cover(), 0.01f) << "no tap went through";
    // From at most 0.15 s before the end of the ignored span, 0.3 s more leads safely past it.
    Seconds(0.3f);
    TapScreen();
    EXPECT_TRUE(panel->isTapToContinueClicked) << "past the first moments a tap continues";
    Seconds(1.0f);
    UntilGameplay();
    EXPECT_EQ(loads, 1);
}

TEST_F(UiLevelFlow, AtContinueTheCardLeavesBeforeTheCoverCloses) {
    ASSERT_NO_FATAL_FAILURE(BootShipped(Economy::Shipped));
    UntilGameplay();
    Seconds(1.6f);
    GameManager::LevelCompleted();
    Seconds(1.5f);
    auto* panel = UIManager::Instance()->Panel<UiPanelLevelComplete>();
    ASSERT_TRUE(panel && panel->content);
    EXPECT_FLOAT_EQ(panel->content->alpha, 1.0f);
    TapScreen();
    ASSERT_TRUE(panel->isTapToContinueClicked);
    // Until the swap: the cover never shows the card through it.
    bool sawCover = false;
    // At most 15 frames, half a second, and it ends early once the cover is closed. sawCover
    // proves that the alpha check really ran, since a cover that never passed 0.45 would otherwise
    // pass unnoticed.
    for (int i = 0; i < 15 && Cover() < 1.0f; ++i) {
        if (Cover() > 0.45f) {
            sawCover = true;
            EXPECT_EQ(panel->content->alpha, 0.0f) << "the card is gone once the cover is half closed";
        }
        Frame();
    }
    EXPECT_TRUE(sawCover);
    UntilGameplay();
    Seconds(1.6f);
    // The next appearance shows the card again.
    GameManager::LevelCompleted();
    Seconds(1.5f);
    // The same panel is used again after the level change, so the alpha of 0 left by the continue
    // tap has to be put back when it next appears.
    EXPECT_FLOAT_EQ(panel->content->alpha, 1.0f);
}
