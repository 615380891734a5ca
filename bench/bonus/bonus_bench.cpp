// The bonus round's frame with 40 balls in flight, and the minions' IK with a crew of 300 on the
// largest shipped level's ladders.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string_view>
#include <vector>

#include "bench/site/headless_game.h"
#include "engine/core/game_object.h"
#include "engine/core/math3d.h"
#include "engine/core/world.h"
#include "game/bonus/bonus_area_controller.h"
#include "game/bonus/bonus_bullet.h"
#include "game/bonus/bonus_manager.h"
#include "game/bonus/bonus_model_file.h"
#include "game/flow/save_data.h"
#include "game/framework/pool/object_pooler.h"
#include "game/minions/minion_controller.h"
#include "game/minions/minion_ik.h"
#include "game/minions/minion_manager.h"
#include "game/minions/minion_templates.h"
#include "game/site/climb_ladder.h"
#include "game/site/level_file.h"

namespace {

const std::filesystem::path kAssets = std::filesystem::path(VC_SOURCE_DIR) / "assets";

LevelData ShippedLevel(const char* name, sitebench::HeadlessGame& game) {
    std::string error;
    auto level = LevelFile::Load(kAssets / "levels" / name, error);
    if (!level) game.Fail(error);
    return std::move(*level);
}

void UntilPlay(sitebench::HeadlessGame& game) {
    for (int i = 0; i < 400 && GameManager::CurrentState() != GameStates::Gameplay; ++i) game.Frame();
    if (GameManager::CurrentState() != GameStates::Gameplay) game.Fail("the scene never reached play");
}

// Balls on their way to the cake's face, topped up to 40 each frame as they land; they weigh
// nothing, so the model never fills and the round never ends.
void BM_BonusFrame40Balls(benchmark::State& state) {
    sitebench::HeadlessGame game("bonus", [](engine::LogLevel, std::string_view) {});
    SaveData::SetBonusRoundDue(true);
    std::string error;
    auto models = BonusModelFile::LoadAll(kAssets / BonusModelFile::kFolder, {"cake.vox"}, error);
    if (!models) game.Fail(error);
    game.Boot(ShippedLevel("small_house.json", game), std::move(*models));
    UntilPlay(game);
    BonusAreaController* area = BonusAreaController::Instance();
    if (!area || !BonusManager::HasInstance()) game.Fail("the bonus yard was not built");
    int inFlight = 0;
    int fired = 0;
    // Aimed a little deeper each time, so the balls land a few a frame rather than all at once.
    const auto topUp = [&] {
        while (inFlight < 40) {
            BonusBullet* ball = ObjectPooler::GetPooledObject<BonusBullet>();
            if (!ball) game.Fail("no ball from the pool");
            ball->transform().SetPosition(area->cannonShootPoint->Position());
            ++inFlight;
            const glm::vec3 aim = area->followTarget->Position() + glm::vec3(0.0f, 0.0f, 0.4f * static_cast<float>(fired++ % 40));
            ball->Fire(0, aim, [&inFlight] { --inFlight; });
        }
    };
    for (int i = 0; i < 60; ++i) {
        topUp();
        game.Frame();
    }
    int least = 40;
    for (auto _ : state) {
        topUp();
        game.Frame();
        least = std::min(least, inFlight);
    }
    state.counters["least_in_flight"] = least;
}

// 300 minions of the shipped crew templates on the skyscraper's ladders, two in three climbing
// and the rest placing; each iteration is one frame's IK for all of them: targets, weights and
// the pass on the rig.
void BM_MinionIk300(benchmark::State& state) {
    sitebench::HeadlessGame game("ik", [](engine::LogLevel, std::string_view) {});
    LevelData level = ShippedLevel("skyscraper.json", game);
    const std::vector<ClimbPath> paths = level.ClimbPaths;
    game.Boot(std::move(level));
    UntilPlay(game);
    engine::Transform* crew = &MinionManager::Instance()->transform();
    std::vector<MinionIK*> minions;
    for (int i = 0; i < 300; ++i) {
        engine::GameObject* object = engine::Instantiate(MinionTemplates::Name(i % 4), crew);
        auto* minion = object->GetComponent<MinionController>();
        const ClimbPath& path = paths[static_cast<size_t>(i) % paths.size()];
        object->transform().SetPosition(path.StartPosition + glm::vec3(0.0f, 0.5f + 0.01f * static_cast<float>(i), 0.0f));
        object->transform().SetRotation(engine::LookRotation(ClimbLadder::Inward(path.StartPosition)));
        minion->SetEnabled(false);
        minions.push_back(object->GetComponent<MinionIK>());
    }
    game.Frame();
    for (size_t i = 0; i < minions.size(); ++i) {
        auto* minion = minions[i]->gameObject().GetComponent<MinionController>();
        minion->currentState = i % 3 == 2 ? MinionController::States::Place : MinionController::States::ClimbUp;
    }
    for (int i = 0; i < 30; ++i) game.Frame();
    for (auto _ : state) {
        for (MinionIK* ik : minions) {
            ik->Update();
            ik->Solve();
        }
    }
    int climbing = 0;
    for (const MinionIK* ik : minions) climbing += ik->CurrentGrip() == MinionIK::Grip::Ladder ? 1 : 0;
    state.counters["climbing"] = climbing;
}

}  // namespace

BENCHMARK(BM_BonusFrame40Balls)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MinionIk300)->Unit(benchmark::kMicrosecond);
