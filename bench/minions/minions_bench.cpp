// One frame of the game scene with a crew of 40 at work on a generated 20,000-voxel level.
#include <benchmark/benchmark.h>

#include <string_view>

#include "bench/site/headless_game.h"
#include "bench/site/site_level.h"
#include "engine/core/log.h"
#include "game/flow/game_manager.h"
#include "game/framework/storage/prefs_store.h"
#include "game/minions/minion_manager.h"
#include "game/site/building_manager.h"

namespace {

constexpr int kWidth = 25;
constexpr int kDepth = 20;
constexpr int kFloors = 40;
constexpr int kCrew = 40;
// Long enough for the crew to spread over the pile walk, the climbs and the placing.
constexpr int kWarmUpFrames = 60 * 30;

// A headless run with the shipped economy and minion data and a saved crew of 40 level-0 minions.
class CrewRun {
public:
    CrewRun() {
        Pello::Data::PrefsStore::SetInt(MinionManager::MinionLevelKey(0), kCrew);
        game_.Boot(sitebench::GeneratedLevel(kWidth, kDepth, kFloors));
        for (int i = 0; i < 200 && GameManager::CurrentState() != GameStates::Gameplay; ++i) Frame();
        if (GameManager::CurrentState() != GameStates::Gameplay) game_.Fail("the level never reached play");
        MinionManager* crew = MinionManager::Instance();
        if (!crew || crew->CurrentMinionCount() != kCrew) game_.Fail("the crew of 40 was not restored");
        for (int i = 0; i < kWarmUpFrames; ++i) Frame();
    }

    void Frame() { game_.Frame(); }
    int Errors() const { return errors_; }
    static int Placed() { return BuildingManager::Instance()->openedVoxelCount; }

private:
    int errors_ = 0;
    sitebench::HeadlessGame game_{"minions", [this](engine::LogLevel level, std::string_view) {
                                      if (level == engine::LogLevel::Error) ++errors_;
                                  }};
};

// Everything of the frame: 40 state machines, their tweens, auto-height ray casts, waits, the
// building's hand-out and placing, physics, the null renderer and the save commit.
void BM_CrewFrame(benchmark::State& state) {
    CrewRun run;
    const int placedBefore = CrewRun::Placed();
    const int errorsBefore = run.Errors();
    for (auto _ : state) run.Frame();
    state.counters["placed"] = CrewRun::Placed() - placedBefore;
    state.counters["errors"] = run.Errors() - errorsBefore;
}

}  // namespace

BENCHMARK(BM_CrewFrame)->Unit(benchmark::kMicrosecond);
