// Wiring the skyscraper run the way app/runner's session wires a headless autoplay run.
#include "bench/headless/skyscraper_run.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/time/time.h"
#include "engine/ui/ui_fonts.h"
#include "engine/ui/ui_raycaster.h"
#include "game/autoplay/player_bot.h"
#include "game/camera_input/input_manager.h"
#include "game/economy/economy_content.h"
#include "game/flow/game_manager.h"
#include "game/flow/save_data.h"
#include "game/minions/minion_file.h"
#include "game/scenes/game_scenes.h"
#include "game/site/level_file.h"

namespace headlessbench {

namespace {

// Runs the whole game headless from a freshly written save, so that a caller can step it and time
// its frames. The constructor opens a store in a temp folder, writes the save and installs the
// process-wide log sink, store and platform. Boot then creates the runtime and physics, hooks both
// to this object, loads the scenes and plays until gameplay. From then on Frame runs one runtime
// frame, whose hooks feed input, step physics, render and commit the save. Boot has to come before
// Frame and World, which both use the runtime it creates. The destructor takes the globals down
// again.
[[noreturn]] void Fail(const std::string& why) {
    std::fprintf(stderr, "headless bench: %s\n", why.c_str());
    std::abort();
}

// Each load runs only if the one before it succeeded, so an empty economy stands for a failure of
// any of the three, and error still holds the message of the load that failed.
GameContent ShippedContent() {
    const std::filesystem::path assets = std::filesystem::path(VC_SOURCE_DIR) / "assets";
    std::string error;
    auto levels = LevelFile::LoadList(assets / "levels", error);
    auto minions = levels ? MinionFile::Load(assets / "data" / "minions.json", error) : std::nullopt;
    auto economy = minions ? EconomyContent::Load(assets / "data", error) : std::nullopt;
    if (!economy) Fail(error);
    GameContent content;
    content.levels = std::move(*levels);
    content.economy = std::move(*economy);
    content.minions = std::move(*minions);
    return content;
}

}  // namespace

SkyscraperRun::SkyscraperRun(int crew) {
    // Only errors: the analytics lines of a level start would drown the figures.
    previousSink_ = engine::Log::SetSink([](engine::LogLevel level, std::string_view text) {
        // A string_view need not end in a zero byte, so its length goes along as the precision.
        if (level == engine::LogLevel::Error) std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
    });
    // The process id keeps runs going on at the same time in separate folders; a folder left by an
    // earlier process with the same id is emptied first, so no old save leaks in.
    dataDir_ = std::filesystem::temp_directory_path() / ("vc-headless-bench-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dataDir_);
    std::filesystem::create_directories(dataDir_);
    std::string error;
    store_ = engine::SqliteStore::Open(dataDir_, &error);
    if (!store_) Fail(error);
    if (!engine::UiFonts::Load(engine::UiFonts::DefaultFolder(), error)) Fail(error);
    engine::KeyValueStore::SetCurrent(store_.get());
    engine::Platform::SetCurrent(&platform_);
    engine::Input::Reset();
    SeedSave(crew);
}

SkyscraperRun::~SkyscraperRun() {
    // The runtime goes first because its hooks use physics_ and store_. It is null if Boot was
    // never called.
    if (runtime_) runtime_->Quit();
    runtime_.reset();
    physics_.reset();
    engine::UiFonts::Unload();
    store_->Close();
    engine::KeyValueStore::SetCurrent(nullptr);
    engine::Platform::SetCurrent(nullptr);
    InputManager::SetOverInterfaceTest(nullptr);
    std::filesystem::remove_all(dataDir_);
    engine::Log::SetSink(previousSink_);
}

// The keys and kinds the game itself writes: the first-play lessons done, the level index, the
// crew and the Minion upgrade that bought it, the balance as text.
void SkyscraperRun::SeedSave(int crew) {
    for (const char* done : {SaveData::kTutorialCompleted, SaveData::kTutorialMinionAddingCompleted,
                             SaveData::kTutorialMergeAvailable, SaveData::kTutorialTapTapAvailable,
                             SaveData::kTutorialTapTapCompleted, SaveData::kTimeScaleChangeable}) {
        store_->SetInt(done, 1);
    }
    store_->SetInt(SaveData::kCurrentLevel, 11);
    store_->SetInt("minionLevel0", crew);
    store_->SetInt("Minion", crew);
    store_->SetString("CurrencyMoney", "1000");
    store_->Commit();
}

// With no timer set, the work runs without any clock reads. Otherwise the timer gets the phase's
// length in seconds, after the work is done.
void SkyscraperRun::Timed(Phase phase, const std::function<void()>& work) {
    if (!phaseTimer_) {
        work();
        return;
    }
    const auto start = std::chrono::steady_clock::now();
    work();
    phaseTimer_(phase, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}

void SkyscraperRun::Boot() {
    runtime_ = std::make_unique<engine::Runtime>();
    physics_ = std::make_unique<engine::PhysicsWorld>();
    // A fixed seed, set before the scenes load, starts each run on the same random sequence.
    engine::Random::Seed(1);
    runtime_->AddHook(engine::Runtime::Phase::Input, [this] {
        Timed(Phase::Input, [this] {
            events_.clear();
            platform_.PollEvents(events_);
            // Events the bot sends after this point wait in botEvents_ for the next frame's input
            // phase, where they follow the platform's own.
            events_.insert(events_.end(), botEvents_.begin(), botEvents_.end());
            botEvents_.clear();
            engine::Input::BeginFrame(events_, platform_.ScreenHeight());
        });
    });
    runtime_->AddHook(engine::Runtime::Phase::FixedStep, [this] {
        Timed(Phase::Physics, [this] { physics_->Step(engine::Time::FixedDeltaTime()); });
    });
    runtime_->AddHook(engine::Runtime::Phase::Render, [this] {
        Timed(Phase::Render, [this] { renderer_.Render(platform_.ScreenWidth(), platform_.ScreenHeight()); });
    });
    runtime_->AddHook(engine::Runtime::Phase::EndOfFrame, [this] {
        Timed(Phase::Commit, [this] {
            store_->CommitFrame(std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count());
        });
    });
    InputManager::SetOverInterfaceTest(&engine::UiRaycaster::IsOverInterface);
    GameScenes::Register(runtime_->world().Scenes(), ShippedContent());
    GameScenes::Boot(runtime_->world().Scenes());
    bot_ = PlayerBot::Create(0, nullptr);
    bot_->finger.sink = [this](const engine::InputEvent& e) { botEvents_.push_back(e); };
    const auto playing = [] { return GameManager::HasInstance() && GameManager::CurrentState() == GameStates::Gameplay; };
    // Stops at the first frame in gameplay and gives up after 300, so a level that fails to start
    // ends in an error instead of an endless loop.
    for (int i = 0; i < 300 && !playing(); ++i) Frame();
    if (!playing()) Fail("the skyscraper never reached gameplay");
}

void SkyscraperRun::Frame() {
    runtime_->Frame(platform_.FixedFrameStep());
    platform_.WaitForNextFrame(30);
}

}  // namespace headlessbench
