// Every screen through the real scenes and real taps: the start screen before play, play with
// its pause layer, game over and level complete, each showing exactly its panels; the pause
// freezes the game behind its panel and resumes where it was, also when closed at once; its
// settings entry opens the cog's toggles.
#include "engine/time/time.h"
#include "engine/ui/ui_screen_rect.h"
#include "game/minions/minion_manager.h"
#include "game/ui/pello_floating_text.h"
#include "game/ui/settings_ui.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_panel_game_over.h"
#include "game/ui/ui_panel_main_menu.h"
#include "game/ui/ui_pause_button.h"
#include "game/ui/ui_pause_panel.h"
#include "tests/game/scenes/shipped_scenes_fixture.h"

namespace {

using Names = std::vector<std::string>;

// Plays the shipped scenes with scripted fingers and checks which panels UIManager holds active. A
// test boots, waits out the cover on the start screen, taps the start button and goes on from
// play; UntilStartScreen and UntilPlayingByTap are those two stages, the second built on the
// first. Taps go through the platform's event script, so they meet whatever lies on top at that
// point, as a player's would. Panels and covers move over time, which is why most checks wait some
// tenths of a second first.
class UiScreens : public ShippedScenesTest {
protected:
    void TearDown() override {
        // One test subscribes a lambda that refers to its own local, so the event is emptied
        // before the rest of the teardown runs.
        GameManager::OnGameSceneLoad.Clear();
        ShippedScenesTest::TearDown();
    }
    // Rounds to whole frames at 30 a second: 1.1 s is 33 frames.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 30.0f + 0.5f)); }
    // The names come in the order of activePanels, and the comparisons below depend on that order.
    static Names Shown() {
        Names names;
        for (const auto& panel : UIManager::Instance()->activePanels) names.push_back(panel->gameObject().Name());
        return names;
    }
    // A finger down and up on the middle of an element, as the player's.
    void TapOn(const engine::GameObject& element) {
        const std::optional<engine::UiRect> rect = engine::ScreenRectOf(element);
        ASSERT_TRUE(rect) << element.Name() << " is not on screen";
        TapAt(rect->Center());
    }
    // The same at a screen point (pixels, y up).
    void TapAt(glm::vec2 point) {
        // Finger events count y from the top: on a screen 1920 high, a point 40 above the bottom
        // becomes 1880.
        const glm::vec2 at{point.x, static_cast<float>(platform.ScreenHeight()) - point.y};
        // Scripted for the frame about to run. Down and up take a frame each, so a tap costs two
        // frames of any wait being measured.
        platform.Script(platform.Frame(), {Kind::FingerDown, 1, at.x, at.y});
        Frame();
        platform.Script(platform.Frame(), {Kind::FingerUp, 1, at.x, at.y});
        Frame();
    }
    static engine::GameObject& StartButton() {
        return UIManager::Instance()->Panel<UiPanelMainMenu>()->startButton->gameObject();
    }
    static UiPauseButton& PauseButton() {
        return *UIManager::Instance()->gameObject().GetComponentInChildren<UiPauseButton>(true);
    }
    // Boots and waits out the cover over the start screen.
    void UntilStartScreen(Economy economy = Economy::Shipped) {
        ASSERT_NO_FATAL_FAILURE(BootShipped(economy));
        // Waits at most 200 frames for the level to be set up. HasInstance is asked first, so the
        // building is not touched before the scene is there.
        for (int i = 0; i < 200 && !(GameManager::HasInstance() && BuildingManager::Instance()->IsSetUp()); ++i) Frame();
        Seconds(1.6f);
        ASSERT_EQ(GameManager::CurrentState(), GameStates::MainMenu) << "the start screen waits for the player";
    }
    // The same, then taps its button.
    void UntilPlayingByTap() {
        // A fatal check inside a helper leaves only that helper; this wrapper makes the caller
        // stop as well.
        ASSERT_NO_FATAL_FAILURE(UntilStartScreen());
        TapOn(StartButton());
        ASSERT_EQ(GameManager::CurrentState(), GameStates::Gameplay);
        Seconds(0.6f);
    }
};

}  // namespace

TEST_F(UiScreens, EachStateShowsExactlyItsPanels) {
    ASSERT_NO_FATAL_FAILURE(BootShipped(Economy::Shipped));
    // Does not use UntilStartScreen, whose wait would hide a wrong panel in the first frames.
    for (int i = 0; i < 10 && !GameManager::HasInstance(); ++i) Frame();
    Frame();
    EXPECT_EQ(GameManager::CurrentState(), GameStates::MainMenu);
    EXPECT_EQ(Shown(), (Names{"MainMenuPanel"})) << "the first frame after loading shows the start screen";
    ASSERT_TRUE(StartButton().ActiveInHierarchy());
    EXPECT_FALSE(UIManager::Instance()->Panel<UiPanelMainMenu>()->upgradesButton->gameObject().ActiveSelf())
        << "no upgrades before the lessons, which hand out their own money";

    // Idle for 90 frames, to show that play does not start by itself.
    Seconds(3.0f);
    EXPECT_EQ(GameManager::CurrentState(), GameStates::MainMenu) << "nothing but the button starts the level";
    TapOn(StartButton());
    EXPECT_EQ(GameManager::CurrentState(), GameStates::Gameplay);
    Seconds(1.1f);
    EXPECT_EQ(Shown(), (Names{"InGamePanel", "PauseLayer"}));
    EXPECT_FALSE(UIManager::Instance()->Panel<UiPanelMainMenu>()->gameObject().ActiveSelf());

    // The states are set directly one after another, so each change must also clear away the
    // panels of the state before it.
    GameManager::GameOver();
    Seconds(1.1f);
    EXPECT_EQ(Shown(), (Names{"GameOverPanel"}));
    GameManager::LevelCompleted();
    Seconds(1.1f);
    EXPECT_EQ(Shown(), (Names{"LevelCompletePanel"}));
    GameManager::SetCurrentState(GameStates::LoadingLevel);
    Seconds(0.6f);
    EXPECT_TRUE(Shown().empty()) << "a state without panels hides them all";
}

TEST_F(UiScreens, GameOverTapTriesTheLevelAgainUnderTheCover) {
    ASSERT_NO_FATAL_FAILURE(UntilPlayingByTap());
    int loads = 0;
    // Subscribed after the boot, so only the reload is counted.
    GameManager::OnGameSceneLoad.Subscribe([&] { ++loads; });
    // Held across the reload: the reference turns false once the old scene's manager is destroyed,
    // which proves that the level was really replaced.
    const engine::Ref<GameManager> failed = GameManager::Instance();
    GameManager::GameOver();
    Seconds(1.1f);
    auto* panel = UIManager::Instance()->Panel<UiPanelGameOver>();
    TapOn(panel->gameObject());
    TapOn(panel->gameObject());  // a second tap while the cover closes
    Seconds(0.6f);
    EXPECT_FALSE(failed);
    // Two taps, one load: the second must not start another while the first is under way.
    EXPECT_EQ(loads, 1);
    Frames(2);
    EXPECT_EQ(Shown(), (Names{"MainMenuPanel"}));
}

TEST_F(UiScreens, PauseFreezesTheGameAndTheSecondTapResumesWhereItWas) {
    ASSERT_NO_FATAL_FAILURE(UntilPlayingByTap());
    UiPauseButton& pause = PauseButton();
    UiPausePanel& panel = *UiPausePanel::Instance();
    TapOn(pause.gameObject());
    // The panel and the cross answer the tap itself; the freeze follows only after a delay, hence
    // the wait before the time scale is read.
    EXPECT_TRUE(pause.isPanelActive);
    EXPECT_TRUE(pause.stickController->ShowsCross());
    Seconds(0.6f);
    ASSERT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_FLOAT_EQ(panel.pausePanelCg->alpha, 1.0f);
    // Game time must stand exactly still while frames go on. The voxel count shows the same for
    // the building work behind the panel.
    const double frozenAt = engine::Time::Elapsed();
    const int placed = BuildingManager::Instance()->openedVoxelCount;
    Seconds(3.0f);
    EXPECT_EQ(engine::Time::Elapsed(), frozenAt);
    EXPECT_EQ(BuildingManager::Instance()->openedVoxelCount, placed);

    TapOn(pause.gameObject());
    // Checked with no wait after the tap, unlike the panel's fade below, which gets 0.2 s.
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f) << "closing resumes at once";
    EXPECT_FALSE(pause.isPanelActive);
    EXPECT_FALSE(pause.stickController->ShowsCross());
    Frame();
    EXPECT_GT(engine::Time::Elapsed(), frozenAt);
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(panel.pausePanelCg->alpha, 0.0f);
    // A faded panel that still blocked raycasts would go on taking touches unseen.
    EXPECT_FALSE(panel.pausePanelCg->blocksRaycasts);
}

TEST_F(UiScreens, ClosingThePauseWithinHalfASecondCancelsThePendingPause) {
    ASSERT_NO_FATAL_FAILURE(UntilPlayingByTap());
    UiPauseButton& pause = PauseButton();
    TapOn(pause.gameObject());
    // 6 frames, well within the half second before the freeze.
    Seconds(0.2f);
    TapOn(pause.gameObject());
    EXPECT_FALSE(UiPausePanel::Instance()->IsPausePending());
    // Runs past the moment when the cancelled pause would have struck.
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f) << "the game never freezes behind a closed panel";
    EXPECT_FLOAT_EQ(UiPausePanel::Instance()->pausePanelCg->alpha, 0.0f);
    // And the next open pauses as usual.
    TapOn(pause.gameObject());
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f);
}

TEST_F(UiScreens, ThePauseSettingsEntryClosesThePauseAndOpensTheCogsToggles) {
    // Called before the boot, so that the scenes come up without the lessons.
    SkipTutorial();
    ASSERT_NO_FATAL_FAILURE(UntilPlayingByTap());
    UiPauseButton& pause = PauseButton();
    TapOn(pause.gameObject());
    Seconds(0.6f);
    const engine::GameObject& entry = *UiPausePanel::Instance()->settingsEntry;
    ASSERT_TRUE(entry.ActiveInHierarchy()) << "the entry shows, as the settings listen";
    TapOn(entry);
    EXPECT_FALSE(pause.isPanelActive);
    // Leaving through the entry must lift the freeze just as the pause button does.
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
    auto* settings = UIManager::Instance()->gameObject().GetComponentInChildren<SettingsUI>(true);
    EXPECT_TRUE(settings->isMenuOn);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(settings->hapticButton->transform().LocalScale().x, 1.0f) << "its toggles popped out";
}

TEST_F(UiScreens, TheStartScreensUpgradePopUpBuysAndOnlyItsBackdropClosesIt) {
    // The upgrades button stays hidden until the lessons are over, so they are skipped here.
    SkipTutorial();
    ASSERT_NO_FATAL_FAILURE(UntilStartScreen(Economy::Crew));
    // A round balance, so that any amount below it later shows that the hire was paid for.
    CurrencyManager::CurrencyAdd(1000.0, CurrencyType::Money);
    UiPanelMainMenu& menu = *UIManager::Instance()->Panel<UiPanelMainMenu>();
    UiPelloPopupUpgradePanel& popup = *menu.upgradePopup;
    ASSERT_FALSE(popup.IsOpen());
    TapOn(menu.upgradesButton->gameObject());
    ASSERT_TRUE(popup.IsOpen());
    Seconds(0.4f);
    EXPECT_FLOAT_EQ(popup.upgradesPanel->transform().LocalScale().x, 1.0f) << "the cards popped in";
    // The cards stand in the order Income, Speed, Minion, Merge, so index 3 is Merge and index 2
    // below is Minion.
    const UiPelloUpgradeButtonAnimation& merge = *popup.upgradesPanel->upgradeButtonAnimations[3];
    EXPECT_EQ(merge.image->color, *merge.disableSprite) << "no merge is possible: greyed from its first frame";

    const int crew = MinionManager::Instance()->CurrentMinionCount();
    UiPelloUpgradeButton* minion = popup.upgradesPanel->upgradeButtons[2].Get();
    ASSERT_EQ(minion->upgradeType, PelloUpgrade::UpgradeType::Minion);
    TapOn(minion->gameObject());
    EXPECT_EQ(MinionManager::Instance()->CurrentMinionCount(), crew + 1);
    EXPECT_LT(CurrencyManager::GetAmount(CurrencyType::Money), 1000.0);
    EXPECT_TRUE(popup.IsOpen()) << "a button inside does not close it";
    const auto floating = engine::World::Current().FindObjectsOfType<PelloFloatingText>();
    // Counted before TextAt below adds a floating text of its own.
    ASSERT_EQ(floating.size(), 1u) << "the hire floats its text over the new minion";
    EXPECT_EQ(floating[0]->text->text, "+1");
    EXPECT_EQ(PelloFloatingText::TextAt(glm::vec3(0.0f), "hi")->text->color, engine::Color(1.0f)) << "white unless told";
    TapOn(popup.transform().Find("Card")->gameObject());
    EXPECT_TRUE(popup.IsOpen()) << "nor does its card";

    // 40 pixels in from the left and top edges, outside the card.
    TapAt({40.0f, static_cast<float>(platform.ScreenHeight()) - 40.0f});
    EXPECT_FALSE(popup.IsOpen()) << "the backdrop does";
    EXPECT_EQ(GameManager::CurrentState(), GameStates::MainMenu);
    // The start button works again, so the closed pop-up's backdrop no longer takes the taps.
    TapOn(StartButton());
    EXPECT_EQ(GameManager::CurrentState(), GameStates::Gameplay);
}
