// The bot at play: speed-up taps, one touch per platform in the end phase, reports, next level, stop.
#include "game/autoplay/player_bot.h"

#include "engine/core/scene_manager.h"
#include "game/camera_input/input_manager.h"
#include "game/flow/game_manager.h"
#include "game/flow/loading_manager.h"
#include "game/flow/save_data.h"
#include "game/flow/time_manager.h"
#include "game/site/building_manager.h"
#include "game/site/platform_manager.h"
#include "tests/game/flow/flow_fixture.h"

namespace {

// Stands in for the building: starts play, then at once the end phase over a few platforms.
class FakeSite : public engine::Behaviour {
public:
    int platformCount = 1;
    // Moves one step per update: the first on the main menu only starts play, and a later one
    // opens the end phase. The latch is not cleared again, so a second level needs a new FakeSite,
    // which the game scene's callback builds on each load.
    void Update() override {
        if (GameManager::CurrentState() == GameStates::MainMenu) {
            GameManager::SetCurrentState(GameStates::Gameplay);
            return;
        }
        if (GameManager::CurrentState() != GameStates::Gameplay || endPhase_) return;
        endPhase_ = true;
        // The saved level moves on as the end phase opens, before the level-complete screen.
        SaveData::SetCurrentLevel(SaveData::CurrentLevel() + 1);
        // The entries stay default-made; the bot test relies on their number alone, three entries
        // giving three touches.
        PlatformManager::Instance()->platforms.resize(static_cast<size_t>(platformCount));
        BuildingManager::Instance()->didLevelEndRoutineStart = true;
    }

private:
    bool endPhase_ = false;
};

class PlayerBotTest : public FlowTest {
protected:
    // A loading scene with input and time, and a game scene of platformCount platforms.
    void Boot(int platformCount) {
        // Registers both scenes as callbacks, then loads just the loading scene; its manager is
        // given the game scene as the one to start with.
        engine::SceneManager& scenes = engine::World::Current().Scenes();
        scenes.Register("LoadingScene", [](engine::Scene&) {
            engine::GameObject::Create("InputManager")->AddComponent<InputManager>();
            engine::GameObject::Create("TimeManager")->AddComponent<TimeManager>()->touchInput = InputManager::Readings();
            auto* loading = engine::GameObject::Create("LoadingManager")->AddComponent<LoadingManager>();
            loading->initialScene = GameManager::kGameScene;
        });
        // The count is captured by value because the callback runs again for each load, after Boot
        // has returned.
        scenes.Register(GameManager::kGameScene, [platformCount](engine::Scene&) {
            engine::GameObject::Create("BuildingManager")->AddComponent<BuildingManager>()->touchInput = InputManager::Readings();
            engine::GameObject::Create("PlatformManager")->AddComponent<PlatformManager>();
            engine::GameObject::Create("Site")->AddComponent<FakeSite>()->platformCount = platformCount;
            engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        });
        scenes.LoadScene("LoadingScene", engine::LoadSceneMode::Additive);
    }
    // Creates a bot whose reports, touches and finish signals end up in the fixture's fields. A
    // limit of 0 means it plays on without stopping.
    PlayerBot* MakeBot(int untilLevel) {
        PlayerBot* bot = PlayerBot::Create(untilLevel, [this](const std::string& line) { lines.push_back(line); });
        // Counts the touch-downs on their way to the platform's input.
        bot->finger.sink = [this](const engine::InputEvent& e) {
            if (e.kind == Kind::FingerDown) ++touchDowns;
            // The event must still be passed on: this sink replaces the bot's own, and without the
            // call the game would get no touch at all.
            platform.Script(platform.Frame(), e);
        };
        bot->OnFinished.Subscribe([this] { ++finishes; });
        return bot;
    }
    // Checks the condition before each frame, so it steps none if it already holds. Reaching the
    // limit is silent, so callers have to assert the outcome themselves. A limit of 30 * 30 is 30
    // seconds at 30 frames a second.
    void FramesUntil(const std::function<bool()>& done, int limit) {
        for (int i = 0; i < limit && !done(); ++i) Frame();
    }

    std::vector<std::string> lines;
    int touchDowns = 0;
    int finishes = 0;
};

TEST_F(PlayerBotTest, TapsOftenEnoughToKeepTheSpeedUpGoing) {
    // Until the tutorial is done a tap belongs to its lesson.
    SaveData::SetTutorialCompleted(true);
    engine::GameObject::Create("InputManager")->AddComponent<InputManager>();
    engine::GameObject::Create("TimeManager")->AddComponent<TimeManager>()->touchInput = InputManager::Readings();
    engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    PlayerBot* bot = MakeBot(0);
    Frames(2);
    GameManager::SetCurrentState(GameStates::Gameplay);
    // Two seconds of warm-up, so that the first speed-up tap falls before the counting starts.
    Frames(60);
    int normalFrames = 0;
    // Adds one for each frame that is not at the speed-up scale, so a single gap between taps is
    // enough to fail.
    for (int i = 0; i < 300; ++i) {
        Frame();
        normalFrames += engine::Time::TimeScale() != TimeManager::kSpeedUpScale;
    }
    EXPECT_EQ(normalFrames, 0) << "ten seconds of play at four times the speed";
    // The count runs from MakeBot, over 2 + 60 + 300 = 362 frames. Six to eleven taps in that time
    // means one about every 33 to 60 frames: often enough to hold the speed, without hammering the
    // screen.
    EXPECT_GE(touchDowns, 6);
    EXPECT_LE(touchDowns, 11);
    // The last frame may have been a tap's first.
    if (bot->finger.IsDown()) Frame();
    EXPECT_FALSE(bot->finger.IsDown()) << "every touch is lifted a frame later";
}

TEST_F(PlayerBotTest, OneTouchPerPlatformThenTheNextLevelUntilTheCount) {
    Boot(3);
    PlayerBot* bot = MakeBot(2);
    FramesUntil([&] { return bot->Finished(); }, 30 * 30);
    ASSERT_TRUE(bot->Finished());
    // Moving from level 1 to level 2 costs no touch of its own, or the total would be above 7.
    EXPECT_EQ(touchDowns, 1 + 6) << "the logo's, then three platforms in each of two levels";
    EXPECT_EQ(finishes, 1);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].rfind("level 1: ", 0), 0u) << lines[0];
    EXPECT_EQ(lines[1].rfind("level 2: ", 0), 0u) << lines[1];
    EXPECT_EQ(bot->LevelsFinished(), 2);

    // It stays on the last level-complete screen.
    Frames(90);
    // Three more seconds with the same state, reports and touches show that the bot has really
    // stopped and is not just between two actions.
    EXPECT_EQ(GameManager::CurrentState(), GameStates::LevelCompleted);
    EXPECT_EQ(lines.size(), 2u);
    EXPECT_EQ(touchDowns, 1 + 6);
}

TEST_F(PlayerBotTest, WithoutACountItPlaysOn) {
    Boot(1);
    PlayerBot* bot = MakeBot(0);
    // Waits on the reports, since a bot without a limit does not become finished.
    FramesUntil([&] { return lines.size() >= 3; }, 30 * 30);
    EXPECT_EQ(lines.size(), 3u);
    EXPECT_FALSE(bot->Finished());
    EXPECT_EQ(finishes, 0);
}

}  // namespace
