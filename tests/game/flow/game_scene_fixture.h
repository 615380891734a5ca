// A loading scene and a three-level game scene registered in the fixture world, for flow tests.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/flow/game_manager.h"
#include "game/flow/level_manager.h"
#include "game/flow/loading_manager.h"
#include "game/camera_input/input_manager.h"
#include "game/flow/time_manager.h"
#include "game/site/level_data.h"
#include "tests/game/flow/flow_fixture.h"

// Registers two scenes by name and records what the game manager reports while they run. The
// Loading scene holds a TimeManager and a LoadingManager whose initial scene is GameScene, so Boot
// opens only the first and the second follows from it. GameScene holds the LevelManager with its
// three levels and the GameManager. Tests read the result from states and sceneLoads, which the
// two subscriptions fill, and from PlayedLevel and GameSceneCount, which look at the live scenes.
class GameSceneTest : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        auto& scenes = engine::World::Current().Scenes();
        scenes.Register("Loading", [](engine::Scene&) {
            engine::GameObject::Create("time")->AddComponent<TimeManager>()->touchInput = InputManager::Readings();
            engine::GameObject::Create("loading")->AddComponent<LoadingManager>()->initialScene = "GameScene";
        });
        scenes.Register("GameScene", [](engine::Scene&) {
            auto* levels = engine::GameObject::Create("levels")->AddComponent<LevelManager>();
            for (const char* name : {"first", "second", "third"}) {
                auto level = std::make_shared<LevelData>();
                level->name = name;
                levels->allLevels.push_back(level);
            }
            // With three levels this plays first once and then loops over second and third: saved
            // level 3 gives entry 1, saved level 4 gives entry 2.
            levels->repeatIndex = 1;
            engine::GameObject::Create("game")->AddComponent<GameManager>();
        });
        probe = engine::GameObject::Create("probe");
        // Both subscriptions below are tied to this object, so it has to survive scene swaps for
        // states and sceneLoads to keep filling.
        engine::World::Current().Scenes().DontDestroyOnLoad(*probe);
        GameManager::OnGameStateChange.Subscribe(probe, [this](GameStates s) { states.push_back(s); });
        GameManager::OnGameSceneLoad.Subscribe(probe, [this] { ++sceneLoads; });
    }
    // Boots to a running game scene: loading scene, then the game scene a frame later.
    void Boot() {
        engine::World::Current().Scenes().LoadScene("Loading", engine::LoadSceneMode::Additive);
        Frames(2);
    }
    std::string PlayedLevel() const {
        const LevelData* level = LevelManager::LoadedLevel();
        return level ? level->name : "";
    }

    static int GameSceneCount() {
        const auto& scenes = engine::World::Current().Scenes();
        int count = 0;
        // Counts by name, so a reload that left the old copy open would give 2.
        for (int i = 0; i < scenes.SceneCount(); ++i) count += scenes.GetSceneAt(i).Name() == "GameScene" ? 1 : 0;
        return count;
    }

    engine::GameObject* probe = nullptr;
    std::vector<GameStates> states;
    int sceneLoads = 0;
};
