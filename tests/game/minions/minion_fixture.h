// A headless game scene with the site, the economy and the crew, for the minion tests.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "game/camera_input/input_manager.h"
#include "game/economy/currency_manager.h"
#include "game/economy/money_manager.h"
#include "game/economy/pello_upgrade_manager.h"
#include "game/feedback/feedback_templates.h"
#include "game/flow/game_manager.h"
#include "game/flow/level_manager.h"
#include "game/flow/save_data.h"
#include "game/flow/time_manager.h"
#include "game/framework/pool/object_pooler.h"
#include "game/framework/storage/prefs_store.h"
#include "game/minions/minion_controller.h"
#include "game/minions/minion_level.h"
#include "game/minions/minion_manager.h"
#include "game/minions/minion_templates.h"
#include "game/site/brick_area.h"
#include "game/site/brick_manager.h"
#include "game/site/building_manager.h"
#include "game/site/ground_controller.h"
#include "game/site/platform_manager.h"
#include "game/site/site_templates.h"
#include "game/site/voxel_piece.h"
#include "tests/game/headless_scene.h"
#include "tests/game/site/site_starter.h"

namespace miniontest {

using States = MinionController::States;

// Floors of w x d unit voxels at x = i + 0.5, z = k + 0.5, floor f centred at y = f + 0.5; a
// deck of plates at y = 4k for every platform floor k the voxels reach, and one ladder per
// platform floor, from the deck below at (k - 0.5, 4(k - 1), -1.5) to (k - 0.5, 4k, -0.5).
inline std::shared_ptr<LevelData> Tower(int w, int d, int floors) {
    auto level = std::make_shared<LevelData>();
    level->Colors = {{1, 0, 0, 1}, {0, 0, 1, 1}};
    for (int f = 0; f < floors; ++f) {
        VoxelFloor floor;
        for (int k = 0; k < d; ++k) {
            // x runs fastest, so voxel n of a floor is at i = n % w, k = n / w, and the tests rely
            // on this hand-out order. The colour index alternates like a chessboard: (0, 0) gets
            // 0, (1, 0) gets 1.
            for (int i = 0; i < w; ++i) floor.VoxelDatas.push_back({{i + 0.5f, f + 0.5f, k + 0.5f}, (i + k) % 2});
        }
        level->VoxelFloors.push_back(std::move(floor));
    }
    // Voxel floors 4k to 4k + 3 are reached from deck k, and deck 0 is the ground. So 4 floors
    // give no deck, 5 to 8 give one, and 24 give (24 - 1) / 4 = 5.
    for (int k = 1; k <= (floors - 1) / 4; ++k) {
        PlatformFloor platform;
        platform.Height = 4.0f * k;
        for (int i = -1; i <= w; ++i) {
            // Plates lie only in the rows before and behind the voxels, one plate wider on either
            // side: a 4 x 4 tower has two rows of 6.
            for (int z : {-1, d}) {
                platform.Parts.push_back({PlatformPartType::Normal, {i + 0.5f, 4.0f * k, z + 0.5f}, {}, {1, 0.2f, 1}});
            }
        }
        level->PlatformFloors.push_back(std::move(platform));
        const float top = 4.0f * k;
        // Each ladder stands one unit further along x than the one below, so a climber has to walk
        // across the deck between two ladders: x = 0.5 for the first, 1.5 for the second.
        const float x = static_cast<float>(k) - 0.5f;
        level->ClimbPaths.push_back({{k - 1, k}, {x, top - 4.0f, -1.5f}, {x, top, -0.5f}, {}});
    }
    // A tower of up to four floors has no deck but still gets one ladder, so ClimbPaths is never
    // empty.
    if (level->ClimbPaths.empty()) level->ClimbPaths.push_back({{0, 1}, {0.5f, 0, -1.5f}, {0.5f, 4, -0.5f}, {}});
    return level;
}

// Stack limits 1, 3, 3, 3 with speed factors 1, 1, 1.5, 1.
inline std::vector<MinionLevel> TestLevels() {
    return {{0, 1, 1.0f, 1}, {1, 3, 1.0f, 3}, {2, 3, 1.5f, 9}, {3, 3, 1.0f, 27}};
}

// Builds an upgrade with a single property whose base value is the given power. The maximum level
// of 10 matters for the Minion upgrade: the roster tests expect it as the crew limit.
inline PelloUpgrade Upgrade(PelloUpgrade::UpgradeType type, double power) {
    PelloUpgrade upgrade;
    upgrade.type = type;
    upgrade.maxLevel = 10;
    upgrade.upgradeBasePrice = 1;
    PelloUpgradeProperty property;
    property.upgradeBaseValue = power;
    upgrade.properties.push_back(property);
    return upgrade;
}

// Derives all three template names from the currency's type name, so each currency has names of
// its own.
inline Currency Record(CurrencyType type) {
    Currency currency;
    currency.CurrencyType = type;
    currency.CurrencyFlowTemplate = CurrencyTypeName(type) + "Flow";
    currency.CurrencyFlowObjectTemplate = CurrencyTypeName(type) + "FlowObject";
    currency.CurrencyFlowParticleTemplate = CurrencyTypeName(type) + "FlowParticle";
    return currency;
}

// Base of the minion tests. SetUp creates what outlives a level load, such as pools, input, time
// and money, but loads no level, which leaves room to write saved values first. A test then calls
// SaveCrew if it needs a certain crew, Start to load the site, and Spawn, Build or Take to arrange
// the situation. Frames are stepped by hand at 30 a second, so times in the tests convert directly
// to frame counts.
class MinionScene : public HeadlessScene {
protected:
    // Used both as the power of the Income upgrade and as the pay per block that the tests expect.
    static constexpr double kIncome = 3.0;

    MinionScene() : HeadlessScene(11) {}

    void SetUp() override {
        HeadlessScene::SetUp();
        SaveData::SetTutorialCompleted(true);
        SiteTemplates::Register(runtime.world().Templates());
        FeedbackTemplates::Register(runtime.world().Templates());
        // The templates are made from TestLevels, so stack limits and speed factors in the tests
        // come from that table and not from the game's own data.
        MinionTemplates::Register(runtime.world().Templates(), TestLevels());
        auto* pooler = engine::GameObject::Create("Pooler")->AddComponent<ObjectPooler>();
        SiteTemplates::AddPoolItems(*pooler);
        FeedbackTemplates::AddPoolItems(*pooler);
        engine::GameObject::Create("Input")->AddComponent<InputManager>();
        engine::GameObject::Create("Time")->AddComponent<TimeManager>()->touchInput = InputManager::Readings();
        engine::GameObject::Create("Currencies")
            ->AddComponent<CurrencyManager>(CurrencyData{
                CurrencyType::Money, {Record(CurrencyType::Money), Record(CurrencyType::Coin), Record(CurrencyType::Diamond)}});
        engine::GameObject::Create("Money")->AddComponent<MoneyManager>();
    }
    void TearDown() override {
        HeadlessScene::TearDown();
        // These events are static and outlast the scene; a handler left in them would be called
        // during the next test.
        PelloUpgradeManager::OnUpgrade.Clear();
        CurrencyManager::OnCurrencyChange.Clear();
        CurrencyManager::OnCurrencyValueChanged.Clear();
    }

    // Loads the game scene for this level with the Speed upgrade's power; the saved crew counts
    // (none unless set) are restored by the roster's Init. Returns once the game is in play.
    void Start(std::shared_ptr<LevelData> levelData, double speedPower = 20.0) {
        // Set before the load, because the scene callback hands it to the starter and Spawn gives
        // it to later minions.
        level = std::move(levelData);
        // Only registers the callback; the objects are created when LoadScene runs it. The speed
        // power is captured by value, as it is a parameter of Start.
        runtime.world().Scenes().Register("GameScene", [this, speedPower](engine::Scene&) {
            engine::GameObject::Create("Upgrades")
                ->AddComponent<PelloUpgradeManager>(std::vector<PelloUpgrade>{
                    Upgrade(PelloUpgrade::UpgradeType::Income, kIncome),
                    Upgrade(PelloUpgrade::UpgradeType::Speed, speedPower),
                    Upgrade(PelloUpgrade::UpgradeType::Minion, 1.0)});
            engine::GameObject::Create("Game")->AddComponent<GameManager>();
            engine::GameObject::Create("Site")->AddComponent<LevelManager>();
            bricks = engine::GameObject::Create("Bricks")->AddComponent<BrickManager>();
            engine::GameObject* area = engine::Instantiate(SiteTemplates::kBrickArea, &bricks->transform());
            bricks->brickAreas.emplace_back(area->GetComponent<BrickArea>());
            building = engine::GameObject::Create("Building")->AddComponent<BuildingManager>();
            building->touchInput = InputManager::Readings();
            platforms = engine::GameObject::Create("Platforms")->AddComponent<PlatformManager>();
            crew = engine::GameObject::Create("Minions")->AddComponent<MinionManager>();
            crew->minionFabs = MinionTemplates::Names(engine::World::Current().Templates());
            // The two corners become the roster's spawn bounds, the same ones InSpawnArea checks
            // against.
            for (const glm::vec3& corner : {kCornerA, kCornerB}) {
                engine::GameObject* c = engine::GameObject::Create("Corner", &crew->transform());
                c->transform().SetPosition(corner);
                crew->spawnBounds.emplace_back(&c->transform());
            }
            engine::Instantiate(SiteTemplates::kGround);
            auto* starter = engine::GameObject::Create("Starter")->AddComponent<SiteStarter>();
            starter->level = level;
            starter->crew = true;
        });
        // Additive, so the managers created in SetUp stay alive beside the game scene.
        runtime.world().Scenes().LoadScene("GameScene", engine::LoadSceneMode::Additive);
        // Gives the game up to 200 frames, between six and seven seconds, to reach play. A failed
        // assertion here returns from Start only, and the calling test still goes on.
        for (int i = 0; i < 200 && GameManager::CurrentState() != GameStates::Gameplay; ++i) Frame();
        ASSERT_EQ(GameManager::CurrentState(), GameStates::Gameplay);
    }
    // The position in the list is the minion level: {2, 0, 1} means two of level 0 and one of
    // level 2. Levels not listed keep no stored value. Call it before Start, since the counts are
    // read when the roster is set up.
    void SaveCrew(std::initializer_list<int> counts) {
        int i = 0;
        for (int count : counts) Pello::Data::PrefsStore::SetInt(MinionManager::MinionLevelKey(i++), count);
    }
    // A minion added to the roster by hand, set up before its first frame.
    MinionController* Spawn(int minionLevel, const glm::vec3& position,
                            const std::function<void(MinionController&)>& setUp = {}) {
        // Everything is set before the minion's first frame, so setUp can choose the state it
        // begins in or give it blocks. The minion joins the roster's list, but no count is stored
        // here.
        engine::GameObject* object = engine::Instantiate(MinionTemplates::Name(minionLevel), &crew->transform());
        auto* minion = object->GetComponent<MinionController>();
        object->transform().SetPosition(position);
        minion->siteLevel = level;
        if (setUp) setUp(*minion);
        crew->currentMinions.emplace_back(minion);
        return minion;
    }
    // Hands out n voxels and places them at once, as a minion would.
    void Build(int n) {
        // Draws on the same supply as the minions, so every voxel built here is one they will not
        // get. Placing the last voxel completes the building inside this call. When the supply
        // runs out the assertion ends the loop, though not the calling test.
        for (int i = 0; i < n; ++i) {
            VoxelPiece* piece = building->GiveVoxel();
            ASSERT_NE(piece, nullptr);
            building->AddVoxel(piece->VoxelID);
        }
    }
    // Hands blocks out without placing them, which leaves the building waiting for them. There is
    // no check for an empty supply, so ask for no more than remain.
    std::vector<engine::Ref<VoxelPiece>> Take(int n) {
        std::vector<engine::Ref<VoxelPiece>> taken;
        for (int i = 0; i < n; ++i) taken.emplace_back(building->GiveVoxel());
        return taken;
    }
    // Frames until pred holds; false when it never did within the limit.
    bool Until(const std::function<bool()>& pred, float seconds = 30.0f) {
        // The limit is in whole frames: 0.3 seconds are 9. The condition is tested before each
        // frame and once more after the last, so one that already holds costs no frame, and a
        // condition with side effects sees each frame once.
        for (int i = 0; i < static_cast<int>(seconds * 30.0f); ++i) {
            if (pred()) return true;
            Frame();
        }
        return pred();
    }
    // The machine's state once a requested change has been carried out.
    static States Running(const MinionController& m) { return static_cast<States>(m.pelloStateMachine.lastState); }
    // Expects kCornerA to hold the smaller x and z. The margin of a thousandth allows for rounding
    // at the borders, and the height must be the ground's.
    static bool InSpawnArea(const glm::vec3& p) {
        return p.x >= kCornerA.x - 1e-3f && p.x <= kCornerB.x + 1e-3f && p.z >= kCornerA.z - 1e-3f &&
               p.z <= kCornerB.z + 1e-3f && std::abs(p.y) < 1e-3f;
    }
    static double Money() { return CurrencyManager::GetAmount(CurrencyType::Money); }

    // The corners span 12 by 8 units on the ground, at z from -22 to -14, well away from the
    // voxels, which begin at z = 0.
    static constexpr glm::vec3 kCornerA{-6.0f, 0.0f, -22.0f};
    static constexpr glm::vec3 kCornerB{6.0f, 0.0f, -14.0f};

    std::shared_ptr<LevelData> level;
    // This and the three pointers below are filled while Start loads the scene and are null
    // before. They do not own the components.
    BrickManager* bricks = nullptr;
    BuildingManager* building = nullptr;
    PlatformManager* platforms = nullptr;
    MinionManager* crew = nullptr;
};

}  // namespace miniontest
