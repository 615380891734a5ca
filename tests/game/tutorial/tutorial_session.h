// Game sessions on one save, as the app plays them: the real scenes on the test levels with the
// shipped economy and crew, touches scripted as the input journal replays them, and restarts.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <unistd.h>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/headless_platform.h"
#include "engine/runtime/runtime.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/memory_store.h"
#include "engine/time/time.h"
#include "engine/ui/ui_raycaster.h"
#include "game/camera_input/input_manager.h"
#include "game/economy/currency_manager.h"
#include "game/flow/game_manager.h"
#include "game/flow/remote_config_manager.h"
#include "game/framework/wait/pello_wait.h"
#include "game/minions/minion_file.h"
#include "game/minions/minion_manager.h"
#include "game/scenes/game_scenes.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/tutorial/ui_common_text.h"
#include "tests/game/start_screen.h"

class TutorialSession : public ::testing::Test {
protected:
    void SetUp() override {
        static std::atomic<int> counter{0};
        dataDir = std::filesystem::temp_directory_path() /
                  ("vc-tutorial-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        ASSERT_TRUE(engine::DataFolder::SetPath(dataDir));
        engine::KeyValueStore::SetCurrent(&store);
        engine::Platform::SetCurrent(&platform);
        RemoteConfigManager::remoteConfigService.reset();
        InputManager::SetOverInterfaceTest(&engine::UiRaycaster::IsOverInterface);
    }
    void TearDown() override {
        EndSession();
        InputManager::SetOverInterfaceTest(nullptr);
        engine::Platform::SetCurrent(nullptr);
        engine::KeyValueStore::SetCurrent(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
        engine::DataFolder::SetPath({});
    }

    // A new run of the game on the same save: nothing of the last one but what it saved.
    void StartSession() {
        EndSession();
        engine::Input::Reset();
        engine::Random::Seed(7);
        runtime = std::make_unique<engine::Runtime>();
        physics = std::make_unique<engine::PhysicsWorld>();
        runtime->AddHook(engine::Runtime::Phase::Input, [this] {
            std::vector<engine::InputEvent> events;
            platform.PollEvents(events);
            engine::Input::BeginFrame(events, platform.ScreenHeight());
        });
        runtime->AddHook(engine::Runtime::Phase::FixedStep, [this] { physics->Step(engine::Time::FixedDeltaTime()); });
        GameScenes::Register(runtime->world().Scenes(), Content());
        GameScenes::Boot(runtime->world().Scenes());
        // Every run opens on the start screen; its button is tapped once the cover has lifted.
        ASSERT_TRUE(Until([] { return StartButtonTapPoint().has_value(); }, 10.0f)) << "no start button to tap";
        TapAt(*StartButtonTapPoint());
    }
    void EndSession() {
        if (!runtime) return;
        runtime->Quit();
        runtime.reset();
        physics.reset();
        Pello::WaitSystem::PelloWait::KillAll();
        engine::Time::SetTimeScale(1.0f);
    }

    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) {
            runtime->Frame(platform.FixedFrameStep());
            platform.WaitForNextFrame(30);
        }
    }
    void RealSeconds(float seconds) { Frame(static_cast<int>(seconds * 30.0f + 0.5f)); }
    // Plays until the condition holds; false after maxSeconds of real time.
    bool Until(const std::function<bool()>& condition, float maxSeconds = 120.0f) {
        for (int i = 0; i < static_cast<int>(maxSeconds * 30.0f); ++i) {
            if (condition()) return true;
            Frame();
        }
        return condition();
    }

    // Until this session's level is in play.
    bool UntilPlay() {
        return Until([] { return GameManager::HasInstance() && GameManager::CurrentState() == GameStates::Gameplay; });
    }
    // A short tap, as a journal holds one: down on the next frame, up on the one after.
    void TapAt(glm::vec2 topLeftPixels) {
        const int64_t next = platform.Frame();
        platform.Script(next, {engine::InputEvent::Kind::FingerDown, 0, topLeftPixels.x, topLeftPixels.y});
        platform.Script(next + 1, {engine::InputEvent::Kind::FingerUp, 0, topLeftPixels.x, topLeftPixels.y});
        Frame(2);
    }
    // Where a player would tap: the hand's fingertip.
    void TapTheHand() {
        const std::optional<glm::vec2> point = Tutorial() ? Tutorial()->PointedScreenPoint() : std::nullopt;
        ASSERT_TRUE(point.has_value()) << "the hand is not shown";
        TapAt(*point);
    }
    void TapTheSite() { TapAt({540.0f, 860.0f}); }

    static TutorialManager* Tutorial() { return TutorialManager::HasInstance() ? TutorialManager::Instance() : nullptr; }
    static std::string Hint() {
        const UICommonText* text = UICommonText::HasInstance() ? UICommonText::Instance() : nullptr;
        return text && text->commonText && text->visual && text->visual->gameObject().ActiveInHierarchy()
                   ? text->commonText->text
                   : std::string();
    }
    // The hand is shown with this hint, the game frozen.
    static bool Prompting(const std::string& hint) {
        return Tutorial() && Tutorial()->isHandOpen && Hint() == hint && engine::Time::TimeScale() == 0.0f;
    }
    static double Money() { return CurrencyManager::GetAmount(CurrencyType::Money); }
    static int Crew() { return MinionManager::HasInstance() ? MinionManager::Instance()->CurrentMinionCount() : 0; }

    std::filesystem::path dataDir;
    engine::MemoryStore store;
    engine::HeadlessPlatform platform{1080, 1920, 400.0f};
    std::unique_ptr<engine::Runtime> runtime;
    std::unique_ptr<engine::PhysicsWorld> physics;
    engine::LogCapture logs;

private:
    static GameContent Content() {
        const std::filesystem::path assets = std::filesystem::path(VC_SOURCE_DIR) / "assets";
        GameContent content;
        std::string error;
        auto levels = LevelFile::LoadList(std::filesystem::path(VC_SOURCE_DIR) / "tests/fixtures/levels", error);
        auto economy = EconomyContent::Load(assets / "data", error);
        auto minions = MinionFile::Load(assets / "data" / "minions.json", error);
        EXPECT_TRUE(levels && economy && minions) << error;
        if (levels) content.levels = std::move(*levels);
        if (economy) content.economy = std::move(*economy);
        if (minions) content.minions = std::move(*minions);
        return content;
    }
};
