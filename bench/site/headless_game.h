// The game as the app wires it, headless, for benchmarks: a save on disk committed per frame,
// physics, a null renderer, and the real scenes playing a given level with the shipped data.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/headless_platform.h"
#include "engine/render/null_renderer.h"
#include "engine/runtime/runtime.h"
#include "engine/storage/sqlite/sqlite_store.h"
#include "engine/time/time.h"
#include "game/bonus/bonus_model_data.h"
#include "game/economy/economy_content.h"
#include "game/flow/game_manager.h"
#include "game/framework/wait/pello_wait.h"
#include "game/minions/minion_file.h"
#include "game/scenes/game_scenes.h"

namespace sitebench {

class HeadlessGame {
public:
    // `name` tells the save folder and the failure lines of one benchmark from another's.
    HeadlessGame(std::string name, engine::Log::Sink sink) : name_(std::move(name)) {
        previousSink_ = engine::Log::SetSink(std::move(sink));
        dataDir_ = std::filesystem::temp_directory_path() / ("vc-" + name_ + "-bench-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dataDir_);
        std::filesystem::create_directories(dataDir_);
        std::string error;
        store_ = engine::SqliteStore::Open(dataDir_, &error);
        if (!store_) Fail(error);
        engine::KeyValueStore::SetCurrent(store_.get());
        engine::Platform::SetCurrent(&platform_);
        engine::Input::Reset();
        engine::Random::Seed(1);
    }
    ~HeadlessGame() {
        GameManager::OnSiteReady.Unsubscribe(startId_);
        if (runtime_) runtime_->Quit();
        runtime_.reset();
        Pello::WaitSystem::PelloWait::KillAll();
        store_->Close();
        engine::KeyValueStore::SetCurrent(nullptr);
        engine::Platform::SetCurrent(nullptr);
        std::filesystem::remove_all(dataDir_);
        engine::Log::SetSink(previousSink_);
    }
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    // Starts the runtime and boots the scenes on `level`, with bonus rounds of `bonus` when a
    // round is owed; the save may be seeded before this.
    void Boot(LevelData level, std::vector<BonusModelData> bonus = {}) {
        runtime_ = std::make_unique<engine::Runtime>();
        runtime_->AddHook(engine::Runtime::Phase::Input, [this] {
            events_.clear();
            platform_.PollEvents(events_);
            engine::Input::BeginFrame(events_, platform_.ScreenHeight());
        });
        runtime_->AddHook(engine::Runtime::Phase::FixedStep, [this] { physics_.Step(engine::Time::FixedDeltaTime()); });
        runtime_->AddHook(engine::Runtime::Phase::Render, [this] { renderer_.Render(1080, 1920); });
        runtime_->AddHook(engine::Runtime::Phase::EndOfFrame, [this] { store_->Commit(); });
        // The benchmarks time play, not a player at the start screen: the level starts once ready.
        startId_ = GameManager::OnSiteReady.Subscribe([] { GameManager::GameStarted(); });
        GameContent content = ShippedContent(std::move(level));
        content.levels.bonusEvery = bonus.empty() ? 0 : 1;
        content.bonusModels = std::move(bonus);
        GameScenes::Register(runtime_->world().Scenes(), std::move(content));
        GameScenes::Boot(runtime_->world().Scenes());
    }

    void Frame() {
        runtime_->Frame(platform_.FixedFrameStep());
        platform_.WaitForNextFrame(30);
    }

    [[noreturn]] void Fail(const std::string& why) const {
        std::fprintf(stderr, "%s bench: %s\n", name_.c_str(), why.c_str());
        std::abort();
    }

private:
    // The shipped crew and economy, so the level plays as in the game.
    GameContent ShippedContent(LevelData level) const {
        const std::filesystem::path data = std::filesystem::path(VC_SOURCE_DIR) / "assets" / "data";
        GameContent content;
        content.levels.levels.push_back(std::move(level));
        std::string error;
        auto economy = EconomyContent::Load(data, error);
        auto minions = MinionFile::Load(data / "minions.json", error);
        if (!economy || !minions) Fail(error);
        content.economy = std::move(*economy);
        content.minions = std::move(*minions);
        return content;
    }

    std::string name_;
    engine::Log::Sink previousSink_;
    std::filesystem::path dataDir_;
    std::unique_ptr<engine::SqliteStore> store_;
    engine::HeadlessPlatform platform_{1080, 1920, 160};
    std::vector<engine::InputEvent> events_;
    engine::PhysicsWorld physics_;
    engine::NullRenderer renderer_;
    std::unique_ptr<engine::Runtime> runtime_;
    engine::Event<>::Id startId_ = 0;
};

}  // namespace sitebench
