// A headless runtime with a save in memory, input and physics, for the tests that build a scene.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/headless_platform.h"
#include "engine/runtime/runtime.h"
#include "engine/storage/memory_store.h"
#include "engine/time/time.h"
#include "game/framework/wait/pello_wait.h"

// Wires a running game together for one test and takes it apart afterwards. SetUp makes this
// object's store and platform the current ones, seeds the random numbers and hooks input and
// physics into the runtime's phases. Frame then steps the runtime by the platform's fixed step,
// and Seconds turns a time into a number of such frames.
class HeadlessScene : public ::testing::Test {
protected:
    explicit HeadlessScene(uint32_t seed) : seed_(seed) {}

    void SetUp() override {
        engine::KeyValueStore::SetCurrent(&store);
        engine::Platform::SetCurrent(&platform);
        engine::Input::Reset();
        engine::Random::Seed(seed_);
        runtime.AddHook(engine::Runtime::Phase::Input, [this] {
            std::vector<engine::InputEvent> events;
            platform.PollEvents(events);
            engine::Input::BeginFrame(events, platform.ScreenHeight());
        });
        runtime.AddHook(engine::Runtime::Phase::FixedStep, [this] { physics.Step(engine::Time::FixedDeltaTime()); });
    }
    void TearDown() override {
        // The runtime quits and the waits are killed while the platform and store are still
        // current, so code run by either can reach them.
        runtime.Quit();
        Pello::WaitSystem::PelloWait::KillAll();
        engine::Platform::SetCurrent(nullptr);
        engine::KeyValueStore::SetCurrent(nullptr);
    }

    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) {
            runtime.Frame(platform.FixedFrameStep());
            platform.WaitForNextFrame(30);
        }
    }
    // The added half rounds to the nearest frame: 0.6 seconds gives 18.5, cut to 18 frames.
    void Seconds(float seconds) { Frame(static_cast<int>(seconds * 30.0f + 0.5f)); }

    engine::LogCapture logs;
    engine::MemoryStore store;
    engine::HeadlessPlatform platform{1080, 1920, 160};
    engine::Runtime runtime;
    engine::PhysicsWorld physics;

private:
    uint32_t seed_;
};
