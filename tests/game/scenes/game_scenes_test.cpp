// Booting the game's scenes headless with the shipped levels: start-up, the first level, reloads.
#include <gtest/gtest.h>

#include "game/camera_input/input_manager.h"
#include "game/flow/game_manager.h"
#include "game/flow/level_manager.h"
#include "game/flow/loading_manager.h"
#include "game/flow/save_data.h"
#include "game/flow/settings_manager.h"
#include "game/flow/time_manager.h"
#include "game/scenes/game_scenes.h"
#include "tests/game/flow/flow_fixture.h"

namespace {

class Boot : public FlowTest {
protected:
    GameContent Content() {
        std::string error;
        auto list = LevelFile::LoadList(std::filesystem::path(VC_SOURCE_DIR) / "tests/fixtures/levels", error);
        EXPECT_TRUE(list) << error;
        GameContent content;
        if (list) content.levels = std::move(*list);
        content.versionText = "v1.2";
        return content;
    }
    static engine::SceneManager& scenes() { return engine::World::Current().Scenes(); }
    static std::vector<std::string> Open() {
        std::vector<std::string> names;
        for (int i = 0; i < scenes().SceneCount(); ++i) names.push_back(scenes().GetSceneAt(i).Name());
        return names;
    }
    static std::string Played() {
        const LevelData* level = LevelManager::LoadedLevel();
        return level ? std::filesystem::path(level->name).filename().string() : "";
    }
};

using Names = std::vector<std::string>;

}  // namespace

TEST_F(Boot, TheLoadingSceneBringsInThePermanentManagersAndTheFirstLevel) {
    GameScenes::Register(scenes(), Content());
    GameScenes::Boot(scenes());
    Frames(2);
    EXPECT_EQ(Open(), (Names{"LoadingScene", "PermanentScene", "GameScene"}));
    EXPECT_EQ(scenes().GetSceneByName("LoadingScene")->BuildIndex(), 0);
    EXPECT_TRUE(InputManager::HasInstance());
    EXPECT_TRUE(TimeManager::HasInstance());
    EXPECT_EQ(SettingsManager::VersionText(), "v1.2");
    EXPECT_EQ(LoadingManager::Instance()->currentScene, "GameScene");
    EXPECT_EQ(Played(), "tower.json");
    Frame();
    EXPECT_EQ(GameManager::CurrentState(), GameStates::MainMenu);
}

TEST_F(Boot, ALogoSceneRegisteredFirstPutsTheLoadingSceneAtIndexOne) {
    scenes().Register("LogoScene", [](engine::Scene&) {});
    GameScenes::Register(scenes(), Content());
    GameScenes::Boot(scenes());
    Frame();
    EXPECT_EQ(scenes().GetSceneByName("LoadingScene")->BuildIndex(), 1);
}

TEST_F(Boot, NextLevelSwapsOnlyTheGameSceneAndPlaysTheSavedLevel) {
    GameScenes::Register(scenes(), Content());
    GameScenes::Boot(scenes());
    Frames(3);
    const engine::Ref<TimeManager> time = TimeManager::Instance();
    const engine::Ref<GameManager> game = GameManager::Instance();
    SaveData::SetCurrentLevel(1);
    GameManager::NextLevel();
    // Half a second for the loading blackout to cover the screen, then the swap.
    Frames(15 + 2);
    EXPECT_EQ(Open(), (Names{"LoadingScene", "PermanentScene", "GameScene"}));
    EXPECT_FALSE(game);
    EXPECT_TRUE(time);
    EXPECT_EQ(Played(), "house.json");
    EXPECT_EQ(GameManager::CurrentState(), GameStates::MainMenu);
    // Two levels looping from 0: the third finished level plays the first again.
    SaveData::SetCurrentLevel(2);
    GameManager::ReloadLevel();
    Frames(15 + 2);
    EXPECT_EQ(Played(), "tower.json");
}
