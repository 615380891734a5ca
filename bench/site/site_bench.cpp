// The building site at 20,000 voxels through the real scenes: set-up from Init to the site being ready
// (first level of a run and a reload), handing out and placing one voxel, one idle frame.
#include <benchmark/benchmark.h>

#include <time.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "bench/site/headless_game.h"
#include "bench/site/site_level.h"
#include "engine/core/log.h"
#include "engine/time/time.h"
#include "game/flow/game_manager.h"
#include "game/site/building_manager.h"
#include "game/site/level_file.h"
#include "game/site/voxel_piece.h"

namespace {

constexpr int kWidth = 25;
constexpr int kDepth = 20;
constexpr int kFloors = 40;

double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// A headless run playing one generated level; the CPU time from each Init to its site being ready
// is recorded.
class SiteRun {
public:
    SiteRun() {
        loadId_ = GameManager::OnGameSceneLoad.Subscribe([this] { initAt_ = ThreadCpuSeconds(); });
        startId_ = GameManager::OnSiteReady.Subscribe([this] { setUpSeconds_ = ThreadCpuSeconds() - initAt_; });
        LevelData level = sitebench::GeneratedLevel(kWidth, kDepth, kFloors);
        if (const std::string fault = LevelFile::Check(level); !fault.empty()) game_.Fail(fault);
        game_.Boot(std::move(level));
        UntilGameplay();
    }
    ~SiteRun() {
        GameManager::OnGameSceneLoad.Unsubscribe(loadId_);
        GameManager::OnSiteReady.Unsubscribe(startId_);
    }

    void Frame() { game_.Frame(); }
    // A new game scene for the saved progress, played until its site is ready.
    void Reload() {
        GameManager::ReloadLevel();
        Frame();
        UntilGameplay();
    }
    // The unload saves the share placed so far; this restarts the model with `opened` voxels
    // placed instead.
    void Restart(int opened = 0) {
        BuildingManager::Instance()->openedVoxelCount = opened;
        Reload();
    }
    double SetUpSeconds() const { return setUpSeconds_; }

private:
    void UntilGameplay() {
        setUpSeconds_ = -1.0;
        for (int i = 0; i < 100 && setUpSeconds_ < 0.0; ++i) Frame();
        if (setUpSeconds_ < 0.0) game_.Fail("the building never got the site ready");
    }

    // The analytics lines of every level start would drown the figures.
    sitebench::HeadlessGame game_{"site", [](engine::LogLevel level, std::string_view text) {
                                      if (level == engine::LogLevel::Error) std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
                                  }};
    engine::Event<>::Id loadId_{};
    engine::Event<>::Id startId_{};
    double initAt_ = 0.0;
    double setUpSeconds_ = -1.0;
};

// The first level of a run: every piece is a new copy from an empty pool.
void BM_BuildingSetUpFirstLevel(benchmark::State& state) {
    for (auto _ : state) {
        SiteRun run;
        state.SetIterationTime(run.SetUpSeconds());
    }
    state.counters["voxels"] = kWidth * kDepth * kFloors;
}

// A reload: the pieces of the last level come back from the pool.
void BM_BuildingSetUpReload(benchmark::State& state) {
    SiteRun run;
    for (auto _ : state) {
        run.Reload();
        state.SetIterationTime(run.SetUpSeconds());
    }
}

// A reload onto a model nine tenths built: whole floors opened, their colliders and interiors
// dropped, the platforms below shown at once.
void BM_BuildingSetUpRestore(benchmark::State& state) {
    SiteRun run;
    const int opened = BuildingManager::Instance()->totalVoxelCount * 9 / 10;
    for (auto _ : state) {
        run.Restart(opened);
        state.SetIterationTime(run.SetUpSeconds());
    }
}

// The next level after one whose lower floors were culled: those pieces went back to the pool
// long before the rest.
void BM_BuildingSetUpAfterCulling(benchmark::State& state) {
    SiteRun run;
    const int opened = BuildingManager::Instance()->totalVoxelCount * 9 / 10;
    for (auto _ : state) {
        state.PauseTiming();
        run.Restart(opened);
        state.ResumeTiming();
        run.Restart();
        state.SetIterationTime(run.SetUpSeconds());
    }
}

// The hand-out climbs floor by floor, with the platform fly-ins and the culling below included;
// the level restarts (untimed) before the last voxel.
void BM_GiveVoxel(benchmark::State& state) {
    SiteRun run;
    std::vector<glm::ivec2> given;
    const int total = BuildingManager::Instance()->totalVoxelCount;
    for (auto _ : state) {
        VoxelPiece* piece = BuildingManager::Instance()->GiveVoxel();
        if (!piece || static_cast<int>(given.size()) == total - 1) {
            state.PauseTiming();
            given.clear();
            run.Restart();
            state.ResumeTiming();
            continue;
        }
        given.push_back(piece->VoxelID);
    }
}

// Showing, counting and saving the share, for voxels handed out beforehand (untimed).
void BM_AddVoxel(benchmark::State& state) {
    SiteRun run;
    std::vector<glm::ivec2> given;
    size_t next = 0;
    for (auto _ : state) {
        if (next == given.size()) {
            state.PauseTiming();
            run.Restart();
            given.clear();
            next = 0;
            BuildingManager* building = BuildingManager::Instance();
            // All but the last, so the model never finishes.
            for (int i = 0; i + 1 < building->totalVoxelCount; ++i) {
                VoxelPiece* piece = building->GiveVoxel();
                if (!piece) break;
                given.push_back(piece->VoxelID);
            }
            state.ResumeTiming();
        }
        BuildingManager::Instance()->AddVoxel(given[next++]);
    }
}

// The game scene in play with no one touching the screen: the crew at work, the managers'
// updates, physics, input, the null renderer and the save commit.
void BM_IdleFrame(benchmark::State& state) {
    SiteRun run;
    const int64_t first = engine::Time::FrameCount();
    for (auto _ : state) run.Frame();
    state.counters["frames"] = static_cast<double>(engine::Time::FrameCount() - first);
    state.counters["updating"] = static_cast<double>(engine::World::Current().UpdateListSize());
}

}  // namespace

BENCHMARK(BM_BuildingSetUpFirstLevel)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_BuildingSetUpReload)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_BuildingSetUpRestore)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_BuildingSetUpAfterCulling)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_GiveVoxel)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AddVoxel)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IdleFrame)->Unit(benchmark::kMicrosecond);
