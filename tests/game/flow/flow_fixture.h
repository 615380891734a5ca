// A headless world for flow tests: memory save, scripted touches, a fresh data folder, captured log.
#pragma once

#include <atomic>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/platform/headless_platform.h"
#include "engine/runtime/runtime.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/memory_store.h"
#include "engine/time/time.h"
#include "game/flow/remote_config_manager.h"

// Gives a test its own small world and steps it by hand, one fixed step at a time. SetUp puts the
// memory store and the headless platform in place as the current ones and hooks input into the
// runtime, so a touch scripted for a frame reaches the game in that frame's input phase. TearDown
// takes it all down again, since the current store, the platform, the time scale and the remote
// config are shared by the whole process.
class FlowTest : public ::testing::Test {
protected:
    using Kind = engine::InputEvent::Kind;

    void SetUp() override {
        static std::atomic<int> counter{0};
        // The process id keeps test programs running side by side apart, and the counter does so
        // for tests within one.
        dataDir = std::filesystem::temp_directory_path() /
                  ("vc-flow-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        ASSERT_TRUE(engine::DataFolder::SetPath(dataDir));
        engine::KeyValueStore::SetCurrent(&store);
        engine::Platform::SetCurrent(&platform);
        engine::Input::Reset();
        RemoteConfigManager::remoteConfigService.reset();
        runtime.AddHook(engine::Runtime::Phase::Input, [this] {
            std::vector<engine::InputEvent> events;
            platform.PollEvents(events);
            engine::Input::BeginFrame(events, platform.ScreenHeight());
        });
    }
    void TearDown() override {
        // The runtime quits first, while the platform and the store are still current for whatever
        // runs during the shutdown.
        runtime.Quit();
        engine::Time::SetTimeScale(1.0f);
        engine::Platform::SetCurrent(nullptr);
        engine::KeyValueStore::SetCurrent(nullptr);
        RemoteConfigManager::remoteConfigService.reset();
        // With an error code, a folder that can't be removed does not throw.
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }

    void Frame() {
        runtime.Frame(platform.FixedFrameStep());
        platform.WaitForNextFrame(30);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    // Queues a touch event for the coming frame, on the left half of the screen.
    void Next(Kind kind) { platform.Script(platform.Frame(), {kind, 1, 300.0f, 1000.0f}); }

    // Members are destroyed in reverse order, so the log outlives the runtime and the runtime goes
    // before the platform and the store.
    engine::LogCapture log;
    std::filesystem::path dataDir;
    engine::MemoryStore store;
    engine::HeadlessPlatform platform{1080, 1920, 160};
    engine::Runtime runtime;
};
