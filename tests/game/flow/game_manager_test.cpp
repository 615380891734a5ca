// Game flow: scene start order, state writes, the level transitions and what a reload cancels.
#include <gtest/gtest.h>

#include "engine/tween/tween.h"
#include "engine/tween/tweens.h"
#include "game/flow/save_data.h"
#include "game/framework/analytics/pello_analytics.h"
#include "game/framework/wait/pello_wait.h"
#include "tests/game/flow/game_scene_fixture.h"

using Pello::WaitSystem::Wait;

// Follows the game through loading, menu, play and level end, and across reloads of the scene.
// Boot brings up the game scene from the saved level, so that level has to be set before it. The
// first state is LoadingLevel and MainMenu follows a frame later, which is why tests step one
// frame before they expect the menu. The states list records what the state event reported, so it
// shows how often the event fired as well as the order.
TEST_F(GameSceneTest, SceneStartPicksTheLevelThenMainMenuAFrameLaterBeforeGameplay) {
    SaveData::SetCurrentLevel(4);
    Boot();
    ASSERT_NE(GameManager::Instance(), nullptr);
    EXPECT_EQ(sceneLoads, 1);
    EXPECT_EQ(PlayedLevel(), "third");  // 3 levels, loop from 1: saved 4 plays entry 2
    EXPECT_EQ(GameManager::CurrentState(), GameStates::LoadingLevel);
    EXPECT_TRUE(states.empty());
    Frame();
    EXPECT_EQ(GameManager::CurrentState(), GameStates::MainMenu);
    GameManager::GameStarted();
    EXPECT_EQ(states, (std::vector<GameStates>{GameStates::MainMenu, GameStates::Gameplay}));
}

TEST_F(GameSceneTest, EveryStateWriteFiresTheEventEvenForTheSameState) {
    Boot();
    GameManager::SetCurrentState(GameStates::Gameplay);
    GameManager::SetCurrentState(GameStates::Gameplay);
    // Two entries for two equal writes: listeners must be ready to be told of the state they are
    // already in.
    EXPECT_EQ(states, (std::vector<GameStates>{GameStates::Gameplay, GameStates::Gameplay}));
}

TEST_F(GameSceneTest, LevelEndsSetTheirStatesAndFireTheirEvents) {
    // The analytics object must exist before the level events, whose log lines are checked below.
    // The saved level 2 is reported as level 3.
    engine::GameObject::Create("analytics")->AddComponent<Pello::Analytics::PelloAnalytics>();
    SaveData::SetCurrentLevel(2);
    Boot();
    int over = 0, complete = 0, started = 0;
    GameManager::OnGameOver.Subscribe(probe, [&] { ++over; });
    GameManager::OnLevelComplete.Subscribe(probe, [&] { ++complete; });
    GameManager::OnGameStarted.Subscribe(probe, [&] { ++started; });
    GameManager::GameStarted();
    EXPECT_EQ(started, 1);
    // Analytics count levels from 1.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "PelloAnalytics.LevelEvent(type: LevelStarted, levelNumber: 3)"));
    GameManager::GameOver();
    EXPECT_EQ(over, 1);
    EXPECT_EQ(GameManager::CurrentState(), GameStates::GameOver);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "PelloAnalytics.LevelEvent(type: LevelFailed, levelNumber: 3)"));
    GameManager::LevelCompleted();
    EXPECT_EQ(complete, 1);
    EXPECT_EQ(GameManager::CurrentState(), GameStates::LevelCompleted);
    // The menu event is looked for only after the next frame, unlike the level events, which are
    // logged at once.
    Frame();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "PelloAnalytics.MainMenuLoadedEvent()"));
}

TEST_F(GameSceneTest, NextLevelAndReloadLevelBothRebuildTheSceneFromTheSavedLevel) {
    Boot();
    Frame();
    EXPECT_EQ(PlayedLevel(), "first");
    // Both transitions go through the same steps, since either one only rebuilds the scene; the
    // step to another level comes from the saved number raised here.
    for (void (*transition)() : {GameManager::NextLevel, GameManager::ReloadLevel}) {
        SaveData::SetCurrentLevel(SaveData::CurrentLevel() + 1);
        // A Ref turns false when its object is destroyed, so it can be tested after the scene has
        // gone, where a plain pointer could not.
        const engine::Ref<GameManager> old = GameManager::Instance();
        const int loadsBefore = sceneLoads;
        transition();
        Frame();
        EXPECT_EQ(sceneLoads, loadsBefore + 1);
        EXPECT_FALSE(old);  // the old scene's manager is gone
        EXPECT_NE(GameManager::Instance(), nullptr);
        EXPECT_EQ(GameManager::CurrentState(), GameStates::LoadingLevel);
        // One scene, not two: the old one was unloaded and the new one did not just join it.
        EXPECT_EQ(GameSceneCount(), 1);
        Frame();
        EXPECT_EQ(GameManager::CurrentState(), GameStates::MainMenu);
    }
    // The saved level was raised once for each transition, which leads from the first level to the
    // third.
    EXPECT_EQ(PlayedLevel(), "third");
}

TEST_F(GameSceneTest, AReloadCancelsRunningTweensAndWaitsAndAllowsSpeedUpAgain) {
    Boot();
    // Blocks the speed-up, so that finding it allowed after the reload means something.
    TimeManager::Instance()->PauseTapSpeed();
    bool tweenDone = false, waitDone = false;
    float value = 0.0f;
    // On an object that outlives the scene, so only the reload can stop it.
    engine::Tweens::Float(probe, 0.0f, 1.0f, 0.5f, [&](float v) { value = v; }).OnComplete([&] { tweenDone = true; });
    // Half a second is 15 frames. Three run before the reload and 30 after it, so a wait or tween
    // that survived would have finished by then.
    Wait::JustWait(0.5f)->OnComplete([&] { waitDone = true; });
    Frames(3);
    GameManager::ReloadLevel();
    // Checked before another frame runs: the reload call itself lifts the block.
    EXPECT_TRUE(TimeManager::Instance()->canSpeedUp);
    Frames(30);
    EXPECT_FALSE(tweenDone);
    EXPECT_FALSE(waitDone);
    EXPECT_LT(value, 1.0f);
}

// Boot is left out on purpose, so there is no manager to ask. Reads fall back to LoadingLevel,
// while the write and the reload leave an error in the log and change nothing.
TEST_F(GameSceneTest, WithoutAGameSceneStateReadsAreNeutralAndTransitionsDoNothing) {
    EXPECT_EQ(GameManager::CurrentState(), GameStates::LoadingLevel);
    GameManager::SetCurrentState(GameStates::Gameplay);
    GameManager::ReloadLevel();
    Frame();
    EXPECT_TRUE(states.empty());
    EXPECT_EQ(GameSceneCount(), 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Cannot find the instance of GameManager"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Cannot find the instance of LoadingManager"));
}
