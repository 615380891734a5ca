// A fresh engine per test, frames of exactly 1/64 s so cycle ends fall on known frames.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "engine/time/time.h"
#include "game/framework/wait/pello_wait.h"

namespace wait_test {

inline constexpr double kFrame = 1.0 / 64.0;

class WaitFixture : public ::testing::Test {
protected:
    void SetUp() override { Pello::WaitSystem::PelloWait::UseTimeScale(true); }
    void TearDown() override { Pello::WaitSystem::PelloWait::UseTimeScale(true); }

    void Frames(int n, double seconds = kFrame) {
        for (int i = 0; i < n; ++i) runtime.Frame(seconds);
    }
    // Frames run until done() holds; the count, or -1 past the limit.
    int FramesUntil(const std::function<bool()>& done, int limit = 4000) {
        for (int i = 1; i <= limit; ++i) {
            runtime.Frame(kFrame);
            if (done()) return i;
        }
        return -1;
    }
    static bool IsLive(const std::shared_ptr<Pello::WaitSystem::Wait>& wait) {
        const auto& live = Pello::WaitSystem::PelloWait::ActiveWaits;
        return std::find(live.begin(), live.end(), wait) != live.end();
    }

    engine::Runtime runtime;
};

}  // namespace wait_test
