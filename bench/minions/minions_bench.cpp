// One frame of the game scene with a crew of 40 at work on a generated 20,000-voxel level.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bench/site/site_level.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/headless_platform.h"
#include "engine/render/null_renderer.h"
#include "engine/runtime/runtime.h"
#include "engine/storage/sqlite_store.h"
#include "engine/time/time.h"
#include "game/economy/economy_content.h"
#include "game/flow/game_manager.h"
#include "game/framework/storage/prefs_store.h"
#include "game/framework/wait/pello_wait.h"
#include "game/minions/minion_controller.h"
#include "game/minions/minion_file.h"
#include "game/minions/minion_manager.h"
#include "game/scenes/game_scenes.h"
#include "game/site/building_manager.h"

namespace {

constexpr int kWidth = 25;
constexpr int kDepth = 20;
constexpr int kFloors = 40;
constexpr int kCrew = 40;
// Long enough for the crew to spread over the pile walk, the climbs and the placing.
constexpr int kWarmUpFrames = 60 * 30;

const std::filesystem::path kData = std::filesystem::path(VC_SOURCE_DIR) / "assets" / "data";

// A headless run as the app wires it (save on disk committed per frame, physics, null renderer)
// with the shipped economy and minion data and a saved crew of 40 level-0 minions.
class CrewRun {
public:
    CrewRun() {
        previousSink_ = engine::Log::SetSink([this](engine::LogLevel level, std::string_view) {
            if (level == engine::LogLevel::Error) ++errors_;
        });
        dataDir_ = std::filesystem::temp_directory_path() / ("vc-minions-bench-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dataDir_);
        std::filesystem::create_directories(dataDir_);
        std::string error;
        store_ = engine::SqliteStore::Open(dataDir_, &error);
        if (!store_) Fail(error);
        engine::KeyValueStore::SetCurrent(store_.get());
        engine::Platform::SetCurrent(&platform_);
        engine::Input::Reset();
        engine::Random::Seed(1);
        Pello::Data::PrefsStore::SetInt(MinionManager::MinionLevelKey(0), kCrew);
        runtime_ = std::make_unique<engine::Runtime>();
        runtime_->AddHook(engine::Runtime::Phase::Input, [this] {
            events_.clear();
            platform_.PollEvents(events_);
            engine::Input::BeginFrame(events_, platform_.ScreenHeight());
        });
        runtime_->AddHook(engine::Runtime::Phase::FixedStep, [this] { physics_.Step(engine::Time::FixedDeltaTime()); });
        runtime_->AddHook(engine::Runtime::Phase::Render, [this] { renderer_.Render(1080, 1920); });
        runtime_->AddHook(engine::Runtime::Phase::EndOfFrame, [this] { store_->Commit(); });
        GameScenes::Register(runtime_->world().Scenes(), Content());
        GameScenes::Boot(runtime_->world().Scenes());
        for (int i = 0; i < 200 && GameManager::CurrentState() != GameStates::Gameplay; ++i) Frame();
        if (GameManager::CurrentState() != GameStates::Gameplay) Fail("the level never reached play");
        MinionManager* crew = MinionManager::Instance();
        if (!crew || crew->CurrentMinionCount() != kCrew) Fail("the crew of 40 was not restored");
        for (int i = 0; i < kWarmUpFrames; ++i) Frame();
    }
    ~CrewRun() {
        runtime_->Quit();
        runtime_.reset();
        Pello::WaitSystem::PelloWait::KillAll();
        store_->Close();
        engine::KeyValueStore::SetCurrent(nullptr);
        engine::Platform::SetCurrent(nullptr);
        std::filesystem::remove_all(dataDir_);
        engine::Log::SetSink(previousSink_);
    }

    void Frame() {
        runtime_->Frame(platform_.FixedFrameStep());
        platform_.WaitForNextFrame(30);
    }
    int Errors() const { return errors_; }
    static int Placed() { return BuildingManager::Instance()->openedVoxelCount; }

private:
    static GameContent Content() {
        GameContent content;
        content.levels.levels.push_back(sitebench::GeneratedLevel(kWidth, kDepth, kFloors));
        std::string error;
        auto economy = EconomyContent::Load(kData, error);
        auto minions = MinionFile::Load(kData / "minions.json", error);
        if (!economy || !minions) Fail(error);
        content.economy = std::move(*economy);
        content.minions = std::move(*minions);
        return content;
    }
    [[noreturn]] static void Fail(const std::string& why) {
        std::fprintf(stderr, "minions bench: %s\n", why.c_str());
        std::abort();
    }

    engine::Log::Sink previousSink_;
    int errors_ = 0;
    std::filesystem::path dataDir_;
    std::unique_ptr<engine::SqliteStore> store_;
    engine::HeadlessPlatform platform_{1080, 1920, 160};
    std::vector<engine::InputEvent> events_;
    engine::PhysicsWorld physics_;
    engine::NullRenderer renderer_;
    std::unique_ptr<engine::Runtime> runtime_;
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
