// One level played headless through the real scenes: start order, the whole model built, the
// "Tap Tap!" end phase, the next level from saved progress, and a restart mid-level.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/time/time.h"
#include "game/camera_input/camera_manager.h"
#include "game/flow/game_manager.h"
#include "game/flow/level_manager.h"
#include "game/flow/save_data.h"
#include "game/minions/minion_manager.h"
#include "game/site/building_manager.h"
#include "game/site/platform_controller.h"
#include "game/site/platform_manager.h"
#include "game/site/platform_part.h"
#include "game/site/voxel_piece.h"
#include "game/ui/ui_pello_upgrade_panel.h"
#include "tests/game/scenes/shipped_scenes_fixture.h"

namespace {

struct StateAt {
    GameStates state;
    int64_t frame;
};

class GameScenePlay : public ShippedScenesTest {
protected:
    void SetUp() override {
        ShippedScenesTest::SetUp();
        SkipTutorial();
        runtime.AddHook(engine::Runtime::Phase::FixedStep, [this] { physics.Step(engine::Time::FixedDeltaTime()); });
        probe = engine::GameObject::Create("probe");
        engine::World::Current().Scenes().DontDestroyOnLoad(*probe);
        GameManager::OnGameStateChange.Subscribe(probe, [this](GameStates s) {
            states.push_back({s, engine::Time::FrameCount()});
        });
        GameManager::OnGameSceneLoad.Subscribe(probe, [this] { sceneLoads.push_back(engine::Time::FrameCount()); });
    }

    // No crew content: the test alone hands out and places the voxels.
    void Boot() {
        ASSERT_NO_FATAL_FAILURE(BootShipped(Economy::None));
        UntilGameplay();
    }
    void Seconds(float s) { Frames(static_cast<int>(s * 30.0f + 0.5f)); }
    // A finger down in one frame and up in the next, in the middle of the screen.
    void Touch() {
        platform.Script(platform.Frame(), {Kind::FingerDown, 1, 540, 900});
        Frame();
        platform.Script(platform.Frame(), {Kind::FingerUp, 1, 540, 900});
        Frame();
    }
    // What a crew does with each block, one block per frame for `count` blocks (all when -1).
    int Build(int count = -1) {
        int placed = 0;
        while (count < 0 || placed < count) {
            VoxelPiece* piece = BuildingManager::Instance()->GiveVoxel();
            if (!piece) break;
            BuildingManager::Instance()->AddVoxel(piece->VoxelID);
            ++placed;
            Frame();
        }
        return placed;
    }
    static std::string Played() {
        const LevelData* level = LevelManager::LoadedLevel();
        return level ? std::filesystem::path(level->name).filename().string() : "";
    }
    static std::vector<GameStates> Only(const std::vector<StateAt>& at) {
        std::vector<GameStates> out;
        for (const StateAt& s : at) out.push_back(s.state);
        return out;
    }

    engine::PhysicsWorld physics;
    engine::GameObject* probe = nullptr;
    std::vector<StateAt> states;
    std::vector<int64_t> sceneLoads;
};

using States = std::vector<GameStates>;

}  // namespace

TEST_F(GameScenePlay, ALevelIsBuiltFinishedBlownUpAndFollowedByTheNextOne) {
    Boot();
    ASSERT_EQ(Played(), "tower.json");
    ASSERT_EQ(MinionManager::Instance()->CurrentMinionCount(), 0);
    ASSERT_EQ(sceneLoads.size(), 1u);
    ASSERT_EQ(Only(states), (States{GameStates::MainMenu, GameStates::Gameplay}));
    EXPECT_EQ(states[0].frame, sceneLoads[0] + 1);
    EXPECT_GT(states[1].frame, states[0].frame);

    BuildingManager* building = BuildingManager::Instance();
    const int total = building->totalVoxelCount;
    CameraManager* camera = CameraManager::Instance();
    const float startHeight = camera->gameplayTarget->LocalPosition().y;
    EXPECT_EQ(Build(16 * 5 + 1), 16 * 5 + 1);
    // Half of the ten floors begun: the fitted view has risen with them.
    EXPECT_GT(camera->gameplayTarget->LocalPosition().y, startHeight + 1.0f);
    EXPECT_EQ(Build(), total - (16 * 5 + 1));
    EXPECT_EQ(building->openedVoxelCount, total);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Bina bitti"), 1);
    EXPECT_EQ(SaveData::CurrentModelRatio(), 1.0f);

    // The upgrade row stays in play until the end phase.
    const UiPelloUpgradePanel* panel = engine::FindObjectOfType<UiPelloUpgradePanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->cg->interactable);
    EXPECT_FLOAT_EQ(panel->cg->alpha, 1.0f);

    // The end phase starts one second of game time after the last voxel.
    Seconds(0.9f);
    EXPECT_FALSE(building->didLevelEndRoutineStart);
    EXPECT_EQ(SaveData::CurrentLevel(), 0);
    Seconds(0.2f);
    ASSERT_TRUE(building->didLevelEndRoutineStart);
    EXPECT_EQ(camera->currentCameraType, CameraType::LevelEnd);
    EXPECT_EQ(SaveData::CurrentLevel(), 1);
    EXPECT_EQ(SaveData::CurrentModelRatio(), 0.0f);
    // The upgrade row fades out with the end phase and takes no more taps.
    Seconds(0.4f);
    EXPECT_FLOAT_EQ(panel->cg->alpha, 0.0f);
    EXPECT_FALSE(panel->cg->interactable);

    PlatformManager* platforms = PlatformManager::Instance();
    const size_t standing = platforms->platforms.size();
    ASSERT_EQ(standing, 2u);
    for (size_t n = 0; n < standing; ++n) {
        const engine::Ref<PlatformController> top = platforms->platforms.back();
        const float before = top->parts.back()->transform().Position().y;
        EXPECT_NE(GameManager::CurrentState(), GameStates::LevelCompleted);
        Touch();
        ASSERT_EQ(platforms->destroyedPlatforms.back(), top) << n;
        // Blown, the pieces float a moment in low gravity before they fall.
        if (n + 1 < standing) {
            EXPECT_NEAR(engine::Physics::Gravity().y, -9.81f * BuildingManager::kFloatGravity, 1e-3f);
        }
        const PlatformPart* piece = top->parts.back().Get();
        EXPECT_FALSE(piece->rb->IsKinematic());
        EXPECT_GT(glm::length(piece->rb->AngularVelocity()), 0.0f);
        if (n + 1 < standing) {
            // Once gravity is back they fall.
            Seconds(BuildingManager::kFloatSeconds + BuildingManager::kFallBackSeconds + 0.5f);
            EXPECT_NEAR(engine::Physics::Gravity().y, -9.81f, 1e-3f);
            EXPECT_LT(piece->transform().Position().y, before);
        }
    }
    EXPECT_TRUE(platforms->platforms.empty());
    EXPECT_EQ(GameManager::CurrentState(), GameStates::LevelCompleted);
    // The finale over, gravity is what it was.
    EXPECT_EQ(engine::Physics::Gravity(), glm::vec3(0.0f, -9.81f, 0.0f));
    // The finished building can be turned by drag a second later.
    EXPECT_FALSE(camera->isLevelEndCamRotatable);
    Seconds(1.1f);
    EXPECT_TRUE(camera->isLevelEndCamRotatable);

    // The blown-up pieces are still falling and shrinking when the next level is asked for.
    states.clear();
    GameManager::NextLevel();
    UntilGameplay();
    EXPECT_EQ(Played(), "house.json");
    EXPECT_EQ(Only(states), (States{GameStates::MainMenu, GameStates::Gameplay}));
    building = BuildingManager::Instance();
    EXPECT_EQ(building->openedVoxelCount, 0);
    EXPECT_EQ(building->CurrentFloorId(), 0);

    // The old scene's shrink tweens, top-plate waits and clean-up would hand back pooled pieces
    // that the new platforms now use.
    Seconds(3.0f);
    platforms = PlatformManager::Instance();
    const LevelData* house = LevelManager::LoadedLevel();
    ASSERT_EQ(platforms->platforms.size(), house->PlatformFloors.size());
    for (size_t k = 0; k < platforms->platforms.size(); ++k) {
        const auto& parts = platforms->platforms[k]->parts;
        ASSERT_EQ(parts.size(), house->PlatformFloors[k].Parts.size());
        for (size_t i = 0; i < parts.size(); ++i) {
            EXPECT_TRUE(parts[i]->IsActive()) << k << "/" << i;
            EXPECT_FALSE(parts[i]->meshRenderer->Enabled()) << k << "/" << i;
            EXPECT_TRUE(parts[i]->rb->IsKinematic()) << k << "/" << i;
            EXPECT_FALSE(parts[i]->rb->Enabled()) << k << "/" << i;
            EXPECT_EQ(parts[i]->transform().LocalScale(), house->PlatformFloors[k].Parts[i].Scale) << k << "/" << i;
        }
    }
}

TEST_F(GameScenePlay, ARestartMidLevelRestoresTheSavedShare) {
    Boot();
    BuildingManager* building = BuildingManager::Instance();
    const int total = building->totalVoxelCount;
    Build(70);
    EXPECT_FLOAT_EQ(SaveData::CurrentModelRatio(), 70.0f / static_cast<float>(total));
    GameManager::ReloadLevel();
    UntilGameplay();
    building = BuildingManager::Instance();
    EXPECT_EQ(Played(), "tower.json");
    EXPECT_EQ(building->openedVoxelCount, 70);
    // Floors of 16: four whole floors and six of the fifth, whose platform is already up.
    EXPECT_EQ(building->CurrentFloorId(), 4);
    EXPECT_EQ(building->currentVoxelId, 6);
    const PlatformController& lowest = *PlatformManager::Instance()->platforms[0];
    EXPECT_TRUE(lowest.parts[0]->meshRenderer->Enabled() || lowest.DrawnMerged());
    EXPECT_EQ(building->GiveVoxel()->VoxelID, glm::ivec2(4, 6));
}
