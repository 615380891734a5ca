// Panels by game state: exactly the state's panels shown, the incoming ones after the slowest
// outgoing one, untouched when listed in both states, every fade on the real clock; and the
// manager's world, canvas and screen conversions.
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/ui_manager.h"
#include "tests/game/ui/ui_tap_fixture.h"

namespace {

// Builds small interfaces by hand, with panels as children of one root and the UIManager added to
// that root last, so that it finds them there. Tests then raise OnGameStateChange directly and
// compare activePanels, the objects' active flags and the groups' alpha as time passes. A panel
// leaves activePanels at once but stays switched on until its fade ends, so the list and the flags
// are checked separately. The last test needs no panels, only the canvas and a camera.
class UiManagerTest : public UiTapTest {
protected:
    UiPanelBase* Panel(const char* name, std::vector<GameStates> states, float disappearTime = 0.5f) {
        auto* go = engine::GameObject::Create(name, &root->transform());
        go->AddComponent<engine::RectTransform>()->Stretch();
        auto* panel = go->AddComponent<UiPanelBase>();
        // The states and the fade time are set after AddComponent, so the panel does not have them
        // yet while it is being added. Every test makes its panels before the manager.
        panel->appearStates = std::move(states);
        panel->disappearTime = disappearTime;
        return panel;
    }
    void MakeManager() { manager = root->AddComponent<UIManager>(); }
    std::vector<UiPanelBase*> Shown() const {
        std::vector<UiPanelBase*> shown;
        for (const auto& panel : manager->activePanels) shown.push_back(panel.Get());
        return shown;
    }
    static bool On(const UiPanelBase* panel) { return panel->gameObject().ActiveSelf(); }

    engine::GameObject* root = engine::GameObject::Create("Interface");
    UIManager* manager = nullptr;
};

}  // namespace

TEST_F(UiManagerTest, ShowsExactlyThePanelsOfTheState) {
    root->AddComponent<engine::Canvas>();
    UiPanelBase* play = Panel("InGame", {GameStates::Gameplay});
    UiPanelBase* done = Panel("LevelComplete", {GameStates::LevelCompleted});
    UiPanelBase* both = Panel("Both", {GameStates::Gameplay, GameStates::LevelCompleted});
    MakeManager();
    ASSERT_EQ(manager->allPanels.size(), 3u) << "panels switch themselves off at creation and are found all the same";
    EXPECT_FALSE(On(done) || On(both));

    GameManager::OnGameStateChange(GameStates::Gameplay);
    EXPECT_EQ(Shown(), (std::vector<UiPanelBase*>{play, both}));
    EXPECT_TRUE(On(play) && On(both));
    EXPECT_FALSE(On(done));
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(play->Group().alpha, 1.0f);

    GameManager::OnGameStateChange(GameStates::Gameplay);
    EXPECT_EQ(Shown(), (std::vector<UiPanelBase*>{play, both})) << "the same state again adds nothing";

    GameManager::OnGameStateChange(GameStates::LevelCompleted);
    // The order matters to this comparison: the panel that stays keeps its place, the leaving one
    // is gone from the list though still fading, and the new one is added at the end.
    EXPECT_EQ(Shown(), (std::vector<UiPanelBase*>{both, done}));
    Frame();
    EXPECT_FALSE(play->Group().interactable || play->Group().blocksRaycasts) << "a leaving panel takes no more taps";
    // Longer than the default disappearTime of 0.5 s, so the leaving panel must be switched off by
    // now.
    Seconds(0.6f);
    EXPECT_FALSE(On(play));
    EXPECT_FLOAT_EQ(both->Group().alpha, 1.0f) << "listed in both states: untouched";

    GameManager::OnGameStateChange(GameStates::LoadingLevel);
    // No panel lists this state, so everything leaves and nothing replaces it.
    EXPECT_TRUE(Shown().empty());
    Seconds(0.6f);
    EXPECT_FALSE(On(done) || On(both) || On(play));
}

TEST_F(UiManagerTest, IncomingPanelsWaitForTheSlowestLeavingOneEvenWhenPaused) {
    root->AddComponent<engine::Canvas>();
    Panel("Quick", {GameStates::Gameplay}, 0.5f);
    Panel("Slow", {GameStates::Gameplay}, 0.8f);
    UiPanelBase* next = Panel("Next", {GameStates::GameOver});
    MakeManager();
    GameManager::OnGameStateChange(GameStates::Gameplay);
    Seconds(0.6f);
    engine::Time::SetTimeScale(0.0f);  // fades ignore the time scale
    GameManager::OnGameStateChange(GameStates::GameOver);
    EXPECT_TRUE(On(next)) << "switched on at once, transparent";
    // 0.7 s lies between the two fade times: if the wait followed the 0.5 s panel, Next would
    // already be partly visible.
    Seconds(0.7f);
    EXPECT_FLOAT_EQ(next->Group().alpha, 0.0f) << "still waiting for the 0.8 s one";
    // Now 1.1 s after the change, about 0.3 s into Next's own fade. The next step brings it to 1.4
    // s, where the fade must be complete.
    Seconds(0.4f);
    EXPECT_GT(next->Group().alpha, 0.3f);
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(next->Group().alpha, 1.0f);
    EXPECT_TRUE(next->Group().interactable && next->Group().blocksRaycasts);
}

TEST_F(UiManagerTest, ConversionsGoThroughTheManagersCanvasAndHoldToItsEdge) {
    root->AddComponent<engine::Canvas>();
    MakeManager();
    auto* camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
    camera->SetFieldOfView(60.0f);
    camera->SetPixelSize(1080, 1920);
    // The camera is left at its starting pose, and a point straight ahead lands in the middle of
    // the 1080 by 1920 canvas, at (540, 960).
    const auto centre = UIManager::WorldToCanvas({0.0f, 0.0f, 10.0f});
    ASSERT_TRUE(centre);
    EXPECT_NEAR(centre->x, 540.0f, 0.05f);
    EXPECT_NEAR(centre->y, 960.0f, 0.05f);
    // At depth 10 the view reaches only a few units to each side, so x = -500 is far outside and
    // is held to the left edge.
    const auto left = UIManager::WorldToCanvas({-500.0f, 0.0f, 10.0f});
    ASSERT_TRUE(left);
    EXPECT_FLOAT_EQ(left->x, 0.0f) << "off screen to the left: on the canvas edge";
    // A point behind the camera gives no result at all, unlike one off to the side, so callers
    // have to check before using the value.
    EXPECT_FALSE(UIManager::WorldToCanvas({0.0f, 0.0f, -10.0f})) << "behind the camera";
    // Without a platform the screen is the reference one: a canvas unit is a pixel.
    EXPECT_EQ(UIManager::CanvasToScreen({270.0f, 2500.0f}), glm::vec2(270.0f, 1920.0f));
    // This takes the world point all the way to screen pixels. With one canvas unit to a pixel,
    // the height stays 960, half of 1920.
    const auto screen = UIManager::WorldToScreen({0.0f, 0.0f, 10.0f});
    ASSERT_TRUE(screen);
    EXPECT_NEAR(screen->y, 960.0f, 0.05f);
}
