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
#include "game/scenes/logo_scene.h"
#include "game/scenes/pello_logo_scene.h"
#include "tests/game/flow/flow_fixture.h"

namespace {

// Boots the game's scene list on a headless platform and checks which scenes are open, in what
// order, and which level was loaded. Most tests register the real scenes with the two test levels
// and then step a fixed number of frames, since the scene changes are timed; the skip test
// registers the logo scene and a counting stub instead. Engine references held across a change
// tell what was destroyed with its scene and what lived on.
class Boot : public FlowTest {
protected:
    GameContent Content() {
        std::string error;
        auto list = LevelFile::LoadList(std::filesystem::path(VC_SOURCE_DIR) / "tests/fixtures/levels", error);
        // ASSERT cannot be used in a function that returns a value, so a failed load is only
        // recorded and the content goes on without levels.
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
    // The file name alone, so a level named "levels/tower.json" reads as "tower.json"; empty when
    // no level is loaded.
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
    EXPECT_EQ(scenes().GetSceneByName("LoadingScene")->BuildIndex(), 1);
    EXPECT_TRUE(InputManager::HasInstance());
    EXPECT_TRUE(TimeManager::HasInstance());
    EXPECT_EQ(SettingsManager::VersionText(), "v1.2");
    EXPECT_EQ(LoadingManager::Instance()->currentScene, "GameScene");
    EXPECT_EQ(Played(), "tower.json");
    // The main menu state is checked a frame later than the open scenes, as it follows the scene's
    // load by one frame.
    Frame();
    EXPECT_EQ(GameManager::CurrentState(), GameStates::MainMenu);
}

TEST_F(Boot, TheLogoPlaysThenTheStillLogoThenTheLoadingSceneReplacesIt) {
    GameScenes::Register(scenes(), Content());
    GameScenes::BootWithLogo(scenes());
    Frame();
    ASSERT_EQ(Open(), (Names{"LogoScene"}));
    const engine::Ref<PelloLogoScene> logo = engine::FindObjectOfType<PelloLogoScene>();
    ASSERT_TRUE(logo);
    EXPECT_FALSE(logo->finalLogo->ActiveSelf());
    // The mark's entrance, then the still logo for 1.5 s and its fade of 0.12 s.
    int frames = 0;
    // The cap of 300 frames keeps a video that never ends from hanging the test.
    while (logo->videoPlayer->IsPlaying() && frames < 300) {
        Frame();
        ++frames;
    }
    // The logo scene sees the end on the frame after.
    Frame();
    EXPECT_TRUE(logo->finalLogo->ActiveSelf());
    EXPECT_FALSE(logo->videoTexture->ActiveSelf());
    // At 30 frames a second, 45 frames are the 1.5 s of the still logo, with its scene still open.
    // The 0.12 s fade needs four more, and six leave room for the load itself.
    Frames(45);
    EXPECT_EQ(Open(), (Names{"LogoScene"}));
    Frames(6);
    // The reference turns false once its object is destroyed, which shows that the logo scene was
    // replaced and not merely covered.
    EXPECT_FALSE(logo);
    EXPECT_EQ(Open()[0], "LoadingScene");
}

TEST_F(Boot, ATouchSkipsTheLogoAndASecondTouchLoadsNothingMore) {
    int loads = 0;
    scenes().Register(LogoScene::kName, [](engine::Scene& scene) { LogoScene::Build(scene); });
    // Stands where the loading scene would come, and its builder only counts how often it is
    // loaded.
    scenes().Register("Next", [&loads](engine::Scene&) { ++loads; });
    scenes().LoadScene(GameScenes::kLogoBuildIndex);
    Frames(10);
    const engine::Ref<PelloLogoScene> logo = engine::FindObjectOfType<PelloLogoScene>();
    ASSERT_TRUE(logo);
    platform.Script(platform.Frame(), {engine::InputEvent::Kind::FingerDown, 0, 500.0f, 900.0f});
    // A second finger lands one frame after the first, while the load asked for by the first is
    // still under way.
    platform.Script(platform.Frame() + 1, {engine::InputEvent::Kind::FingerDown, 1, 600.0f, 900.0f});
    Frame();
    // Asked once, and marked so: nothing asks again while the next scene comes in.
    ASSERT_TRUE(logo);
    EXPECT_TRUE(logo->sceneLoadStarted);
    // A skip goes straight to the next scene without showing the still logo.
    EXPECT_FALSE(logo->finalLogo->ActiveSelf());
    Frames(2);
    EXPECT_EQ(loads, 1);
    EXPECT_FALSE(logo);
    EXPECT_EQ(Open(), (Names{"Next"}));
}

TEST_F(Boot, NextLevelSwapsOnlyTheGameSceneAndPlaysTheSavedLevel) {
    GameScenes::Register(scenes(), Content());
    GameScenes::Boot(scenes());
    Frames(3);
    // Held across the swap: the game manager belongs to the replaced scene and its reference
    // empties, while the time manager lives in the permanent scene and must survive.
    const engine::Ref<TimeManager> time = TimeManager::Instance();
    const engine::Ref<GameManager> game = GameManager::Instance();
    SaveData::SetCurrentLevel(1);
    // NextLevel plays the saved index as it stands and does not advance it: index 1 is house.json,
    // whereas 2 would loop round to tower.json.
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
    // The same wait as above: 15 frames of blackout and two for the swap.
    Frames(15 + 2);
    EXPECT_EQ(Played(), "tower.json");
}
