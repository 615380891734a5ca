// The headless game as the app plays it with --headless --autoplay, from a fixed save on the
// shipped skyscraper: a save on disk committed per frame, physics, the null renderer, the bot.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/log.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/headless_platform.h"
#include "engine/render/null_renderer.h"
#include "engine/runtime/runtime.h"
#include "engine/storage/sqlite/sqlite_store.h"

class PlayerBot;

namespace headlessbench {

class SkyscraperRun {
public:
    // Where a frame's time goes outside the components' own calls.
    enum class Phase { Input, Physics, Render, Commit, Count };
    using PhaseTimer = std::function<void(Phase, double seconds)>;

    // The save holds the last shipped level, a crew of `crew` and 1,000 money.
    explicit SkyscraperRun(int crew);
    ~SkyscraperRun();
    SkyscraperRun(const SkyscraperRun&) = delete;
    SkyscraperRun& operator=(const SkyscraperRun&) = delete;

    // Plays up to the level's first frame of gameplay.
    void Boot();
    void Frame();
    engine::World& World() { return runtime_->world(); }
    // Called with the time of each phase hooked into the frame; empty for none.
    void SetPhaseTimer(PhaseTimer timer) { phaseTimer_ = std::move(timer); }

private:
    void Timed(Phase phase, const std::function<void()>& work);
    void SeedSave(int crew);

    engine::Log::Sink previousSink_;
    std::filesystem::path dataDir_;
    std::unique_ptr<engine::SqliteStore> store_;
    engine::HeadlessPlatform platform_{1080, 1920, 400.0f};
    std::vector<engine::InputEvent> events_;
    std::vector<engine::InputEvent> botEvents_;
    std::unique_ptr<engine::Runtime> runtime_;
    std::unique_ptr<engine::PhysicsWorld> physics_;
    engine::NullRenderer renderer_;
    PlayerBot* bot_ = nullptr;
    PhaseTimer phaseTimer_;
};

}  // namespace headlessbench
