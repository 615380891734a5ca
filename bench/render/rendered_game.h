// The real game drawn offscreen for benchmarks: a shipped level, a saved crew, the GL world and
// interface renderers at a phone's size, as a headless screenshot run opens them.
#pragma once

#include <unistd.h>

#include <chrono>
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
#include "engine/platform/sdl2/sdl_platform.h"
#include "engine/render/gl/gl_renderer.h"
#include "engine/render/gl/ui_gl_renderer.h"
#include "engine/render/shadow_cache.h"
#include "engine/render/voxel_volume.h"
#include "engine/runtime/runtime.h"
#include "engine/storage/sqlite/sqlite_store.h"
#include "engine/time/time.h"
#include "engine/ui/ui_fonts.h"
#include "game/economy/economy_content.h"
#include "game/flow/game_manager.h"
#include "game/flow/save_data.h"
#include "game/framework/storage/prefs_store.h"
#include "game/framework/wait/pello_wait.h"
#include "game/minions/minion_file.h"
#include "game/minions/minion_manager.h"
#include "game/scenes/game_scenes.h"
#include "game/site/building_manager.h"
#include "game/site/level_file.h"
#include "game/site/platform_manager.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_panel_main_menu.h"

namespace renderbench {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

// One window and context for the whole program: SDL's offscreen driver keeps its first surface.
class Screen {
public:
    static Screen& Get() {
        static Screen screen;
        return screen;
    }
    engine::SdlPlatform& Platform() { return *platform_; }

private:
    Screen() {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("LP_NUM_THREADS", "2", 0);
        engine::SdlWindowOptions options;
        options.width = kWidth;
        options.height = kHeight;
        options.vsync = false;
        // As the headless runner opens it: multisampling doubles llvmpipe's fragment work.
        // VC_BENCH_SAMPLES=4 opens a multisampled one, to weigh it against edge smoothing.
        const char* samples = std::getenv("VC_BENCH_SAMPLES");
        options.samples = samples ? std::atoi(samples) : 0;
        std::string error;
        platform_ = engine::SdlPlatform::Create(options, error);
        if (!platform_ || !engine::UiFonts::Load(engine::UiFonts::DefaultFolder(), error)) {
            std::fprintf(stderr, "render bench: %s\n", error.c_str());
            std::exit(1);
        }
    }
    std::unique_ptr<engine::SdlPlatform> platform_;
};

// A level of assets/levels played from a save with `crew` level-0 minions and `ratio` of the
// model placed; once the crew is at work the rest of the model is shown as well, so the whole
// building stands while the minions keep carrying. `fxaa` smooths the world's edges as the
// headless runner does; `timePasses` finishes the GPU after each pass to time it.
class RenderedGame {
public:
    RenderedGame(const std::string& levelFile, int crew, float ratio, bool fxaa = false, bool timePasses = false)
        : name_(levelFile), timePasses_(timePasses) {
        previousSink_ = engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Error) std::fprintf(stderr, "%s: %.*s\n", name_.c_str(), int(line.size()), line.data());
        });
        dataDir_ = std::filesystem::temp_directory_path() / ("vc-render-bench-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dataDir_);
        std::filesystem::create_directories(dataDir_);
        std::string error;
        store_ = engine::SqliteStore::Open(dataDir_, &error);
        engine::SdlPlatform& platform = Screen::Get().Platform();
        engine::GlRenderer::Options look;
        look.gles = platform.IsGles();
        look.fxaa = fxaa;
        look.timePasses = timePasses;
        renderer_ = engine::GlRenderer::Create(&engine::SdlPlatform::GlProcAddress, look, error);
        if (renderer_) ui_ = engine::UiGlRenderer::Create(&engine::SdlPlatform::GlProcAddress, platform.IsGles(), error);
        if (!store_ || !ui_) Fail(error);
        engine::KeyValueStore::SetCurrent(store_.get());
        engine::Platform::SetCurrent(&platform);
        engine::Input::Reset();
        engine::Random::Seed(1);
        // VC_BENCH_PARTS=1 draws the standing decks part by part, to weigh their merged meshes.
        const char* parts = std::getenv("VC_BENCH_PARTS");
        PlatformManager::mergeStandingDecks = !parts || std::string(parts) != "1";
        Pello::Data::PrefsStore::SetInt(MinionManager::MinionLevelKey(0), crew);
        SaveData::SetCurrentModelRatio(ratio);
        // A player this far on has had the lessons.
        SaveData::SetTutorialCompleted(true);
        SaveData::SetTutorialMinionAddingCompleted(true);
        SaveData::SetTutorialTapTapCompleted(true);
        Boot(Content(levelFile));
        for (int i = 0; i < 600 && !Playing(); ++i) {
            PressStart();
            Frame(false);
        }
        if (!Playing()) Fail("the level never reached play");
        if (MinionManager::Instance()->CurrentMinionCount() != crew) Fail("the saved crew was not restored");
    }
    ~RenderedGame() {
        GameManager::OnSiteReady.Unsubscribe(startId_);
        runtime_->Quit();
        runtime_.reset();
        Pello::WaitSystem::PelloWait::KillAll();
        store_->Close();
        engine::KeyValueStore::SetCurrent(nullptr);
        engine::Platform::SetCurrent(nullptr);
        std::filesystem::remove_all(dataDir_);
        engine::Log::SetSink(previousSink_);
    }
    RenderedGame(const RenderedGame&) = delete;
    RenderedGame& operator=(const RenderedGame&) = delete;

    // Plays on undrawn until the crew has spread over the site, then shows the whole model.
    void WarmUp(int frames) {
        for (int i = 0; i < frames; ++i) Frame(false);
        BuildingManager::Instance()->Volume()->OpenAll();
        // Every chunk is meshed, the finished building's regions join and the shadow cache
        // settles before timing starts: the building as a player sees it a few seconds after
        // its last voxel.
        const int64_t settle = engine::VoxelVolume::kSettleRebuilds + engine::ShadowCache::kSettleFrames + 10;
        for (int64_t i = 0; i < settle; ++i) Frame(true);
    }

    // One game frame at the fixed 1/30 s step, drawn (world, interface) and finished when asked.
    void Frame(bool draw) {
        draw_ = draw;
        runtime_->Frame(1.0 / 30.0);
    }

    const engine::GlRenderer& Renderer() const { return *renderer_; }
    int UiDrawCalls() const { return ui_->LastDrawCalls(); }
    // Wall milliseconds of the last frame's interface pass, GPU included (with `timePasses`).
    double UiMs() const { return uiMs_; }
    bool Screenshot(const std::string& path) const { return renderer_->Screenshot(path); }

    [[noreturn]] void Fail(const std::string& why) const {
        std::fprintf(stderr, "render bench (%s): %s\n", name_.c_str(), why.c_str());
        std::exit(1);
    }

private:
    // The start screen's button, as a player taps it once the site is ready.
    static void PressStart() {
        if (!GameManager::HasInstance() || GameManager::CurrentState() != GameStates::MainMenu) return;
        if (!BuildingManager::HasInstance() || !BuildingManager::Instance()->IsSetUp() || !UIManager::HasInstance()) return;
        if (UiPanelMainMenu* menu = UIManager::Instance()->Panel<UiPanelMainMenu>()) menu->StartButton();
    }
    static bool Playing() {
        const auto building = BuildingManager::Instance();
        return building && building->IsSetUp() && GameManager::CurrentState() == GameStates::Gameplay;
    }

    void Boot(GameContent content) {
        runtime_ = std::make_unique<engine::Runtime>();
        engine::SdlPlatform& platform = Screen::Get().Platform();
        runtime_->AddHook(engine::Runtime::Phase::Input, [this, &platform] {
            events_.clear();
            platform.PollEvents(events_);
            engine::Input::BeginFrame(events_, platform.ScreenHeight());
        });
        runtime_->AddHook(engine::Runtime::Phase::FixedStep, [this] { physics_.Step(engine::Time::FixedDeltaTime()); });
        runtime_->AddHook(engine::Runtime::Phase::Render, [this, &platform] {
            if (!draw_) return;
            renderer_->Render(platform.ScreenWidth(), platform.ScreenHeight());
            const auto start = std::chrono::steady_clock::now();
            ui_->Render(platform.ScreenWidth(), platform.ScreenHeight());
            renderer_->WaitForGpu();
            if (timePasses_) {
                uiMs_ = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            }
        });
        runtime_->AddHook(engine::Runtime::Phase::EndOfFrame, [this, &platform] {
            store_->Commit();
            if (draw_) platform.SwapBuffers();
        });
        // The benchmark times play, not a player at the start screen: the level starts once ready.
        startId_ = GameManager::OnSiteReady.Subscribe([] { GameManager::GameStarted(); });
        GameScenes::Register(runtime_->world().Scenes(), std::move(content));
        GameScenes::Boot(runtime_->world().Scenes());
    }

    GameContent Content(const std::string& levelFile) const {
        const std::filesystem::path assets = std::filesystem::path(VC_SOURCE_DIR) / "assets";
        std::string error;
        auto level = LevelFile::Load(assets / "levels" / levelFile, error);
        auto economy = level ? EconomyContent::Load(assets / "data", error) : std::nullopt;
        auto minions = economy ? MinionFile::Load(assets / "data" / "minions.json", error) : std::nullopt;
        if (!minions) Fail(error);
        GameContent content;
        content.levels.levels.push_back(std::move(*level));
        content.economy = std::move(*economy);
        content.minions = std::move(*minions);
        content.versionText = "bench";
        return content;
    }

    std::string name_;
    engine::Log::Sink previousSink_;
    std::filesystem::path dataDir_;
    std::unique_ptr<engine::SqliteStore> store_;
    std::unique_ptr<engine::GlRenderer> renderer_;
    std::unique_ptr<engine::UiGlRenderer> ui_;
    std::vector<engine::InputEvent> events_;
    engine::PhysicsWorld physics_;
    std::unique_ptr<engine::Runtime> runtime_;
    bool draw_ = false;
    bool timePasses_ = false;
    double uiMs_ = 0.0;
    engine::Event<>::Id startId_ = 0;
};

}  // namespace renderbench
