// A headless game scene with the building site: pool, physics, input, flow managers and a level.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "game/camera_input/input_manager.h"
#include "game/flow/game_manager.h"
#include "game/flow/level_manager.h"
#include "game/flow/save_data.h"
#include "game/flow/time_manager.h"
#include "game/framework/pool/object_pooler.h"
#include "game/site/brick_area.h"
#include "game/site/brick_manager.h"
#include "game/site/building_manager.h"
#include "game/site/ground_controller.h"
#include "game/site/platform_controller.h"
#include "game/site/platform_manager.h"
#include "game/site/platform_part.h"
#include "game/site/site_templates.h"
#include "game/site/voxel_piece.h"
#include "tests/game/headless_scene.h"
#include "tests/game/site/site_starter.h"

namespace sitetest {

// Whether a platform part is drawn: by its own renderer, or within its deck's merged meshes.
inline bool Drawn(const PlatformController& platform, const PlatformPart& part) {
    return part.meshRenderer->Enabled() != platform.DrawnMerged();
}

// Floors of w x d unit voxels at x = i + 0.5, z = k + 0.5 (so CoordID is (i, k)), floor f at
// y = f + 0.5; one platform per platform floor the voxels reach, a ring of top plates at the
// deck height with a wooden post under each corner.
inline std::shared_ptr<LevelData> Tower(int w, int d, int floors) {
    auto level = std::make_shared<LevelData>();
    level->Colors = {{1, 0, 0, 1}, {0, 0, 1, 1}};
    for (int f = 0; f < floors; ++f) {
        VoxelFloor floor;
        for (int k = 0; k < d; ++k) {
            for (int i = 0; i < w; ++i) {
                floor.VoxelDatas.push_back({{i + 0.5f, f + 0.5f, k + 0.5f}, (i + k + f) % 2});
            }
        }
        level->VoxelFloors.push_back(std::move(floor));
    }
    for (int k = 1; k <= (floors - 1) / 4; ++k) {
        PlatformFloor platform;
        platform.Height = 4.0f * k;
        for (int i = -1; i <= w; ++i) {
            for (int z : {-1, d}) {
                platform.Parts.push_back({PlatformPartType::Normal, {i + 0.5f, 4.0f * k, z + 0.5f}, {}, {1, 0.2f, 1}});
            }
        }
        platform.Parts.push_back({PlatformPartType::Diagonal, {-0.5f, 4.0f * k, 0.5f}, {0, 45, 0}, {1, 0.2f, 1}});
        for (float x : {-0.5f, w + 0.5f}) {
            platform.Parts.push_back({PlatformPartType::Wood, {x, 4.0f * k - 2.0f, -0.5f}, {}, {0.2f, 4, 0.2f}});
        }
        level->PlatformFloors.push_back(std::move(platform));
    }
    level->ClimbPaths.push_back({{0, 1}, {-2, 0, 0}, {-1, 4, 0}, {}});
    return level;
}

// Everything "GameScene" holds for the site, wired as the scene would, with the site managers'
// Init calls made in the level start's order by Start().
class SiteScene : public HeadlessScene {
protected:
    SiteScene() : HeadlessScene(7) {}

    void SetUp() override {
        HeadlessScene::SetUp();
        SiteTemplates::Register(runtime.world().Templates());
        auto* pooler = engine::GameObject::Create("Pooler")->AddComponent<ObjectPooler>();
        SiteTemplates::AddPoolItems(*pooler);
        engine::GameObject::Create("Input")->AddComponent<InputManager>();
        time = engine::GameObject::Create("Time")->AddComponent<TimeManager>();
        time->touchInput = InputManager::Readings();
    }

    // Loads a game scene with the site's managers for this level; its last object sets the site
    // up from its Awake, as the level manager does from the game manager's, so the flow's
    // frame order holds: the managers start in the frame the scene loads.
    void Start(std::shared_ptr<LevelData> levelData, int brickAreas = 2) {
        level = std::move(levelData);
        runtime.world().Scenes().Register("GameScene", [this, brickAreas](engine::Scene&) {
            engine::GameObject::Create("Game")->AddComponent<GameManager>();
            engine::GameObject::Create("Site")->AddComponent<LevelManager>();
            bricks = engine::GameObject::Create("Bricks")->AddComponent<BrickManager>();
            for (int i = 0; i < brickAreas; ++i) {
                engine::GameObject* area = engine::Instantiate(SiteTemplates::kBrickArea, &bricks->transform());
                bricks->brickAreas.emplace_back(area->GetComponent<BrickArea>());
            }
            building = engine::GameObject::Create("Building")->AddComponent<BuildingManager>();
            building->touchInput = InputManager::Readings();
            platforms = engine::GameObject::Create("Platforms")->AddComponent<PlatformManager>();
            ground = engine::Instantiate(SiteTemplates::kGround)->GetComponent<GroundController>();
            engine::GameObject::Create("Starter")->AddComponent<SiteStarter>()->level = level;
        });
        runtime.world().Scenes().LoadScene("GameScene", engine::LoadSceneMode::Additive);
        Frame();
    }
    // Frames until the building has called GameStarted.
    void UntilSetUp(int limit = 100) {
        for (int i = 0; i < limit && !building->IsSetUp(); ++i) Frame();
        ASSERT_TRUE(building->IsSetUp());
    }
    // A finger down and up on the middle of the screen during the next frame.
    void Tap() {
        platform.Script(platform.Frame(), {engine::InputEvent::Kind::FingerDown, 1, 540, 900});
        Frame();
        platform.Script(platform.Frame(), {engine::InputEvent::Kind::FingerUp, 1, 540, 900});
        Frame();
    }
    VoxelPiece* Piece(int floor, int index) const {
        return building->voxelFloors[static_cast<size_t>(floor)].VoxelPieces[static_cast<size_t>(index)].Get();
    }
    int OpenedOnFloor(int floor) const {
        int n = 0;
        for (const auto& ref : building->voxelFloors[static_cast<size_t>(floor)].VoxelPieces) n += ref->IsOpened;
        return n;
    }
    void SaveRatio(float ratio) { SaveData::SetCurrentModelRatio(ratio); }

    std::shared_ptr<LevelData> level;
    BrickManager* bricks = nullptr;
    BuildingManager* building = nullptr;
    PlatformManager* platforms = nullptr;
    GroundController* ground = nullptr;
    TimeManager* time = nullptr;
};

}  // namespace sitetest
