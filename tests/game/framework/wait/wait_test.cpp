// Single waits: completion, update and start callbacks, scaled and real time, steps and repeats.
#include <string>
#include <vector>

#include "tests/game/framework/wait/wait_fixture.h"

using Pello::WaitSystem::PelloWait;
using Pello::WaitSystem::Wait;
using wait_test::WaitFixture;

namespace {

using WaitTest = WaitFixture;

// Steps single waits through frames of 1/64 s and checks on which frame their callbacks run. A
// tick takes the elapsed time off the time left; while time remains it runs the play and update
// callbacks, and the tick that uses it up runs completion instead. Steps are spread over the
// duration, the last one coming just before completion. After completion a repeating wait begins a
// new cycle, and any other leaves the live list and has its record cleared. Many durations are
// whole numbers of frames, which is why exact frame counts can be expected.
TEST_F(WaitTest, CompletesOnceOnTheFirstPassPastItsDurationWithoutAFinalUpdate) {
    int ended = 0;
    std::vector<float> updates;
    auto wait = Wait::CreateWait(0.5f, [&](float left) { updates.push_back(left); })
                    ->OnComplete([&] { ++ended; });
    EXPECT_EQ(FramesUntil([&] { return ended > 0; }), 32);
    // The 32nd tick ends the wait without an update, which leaves 31.
    EXPECT_EQ(updates.size(), 31u);
    // The callback receives the time left after the current frame has been taken off, so the full
    // 0.5 is not reported.
    EXPECT_FLOAT_EQ(updates.front(), 0.5f - 1.0f / 64.0f);
    Frames(10);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(IsLive(wait));
    // Retired records are cleared.
    EXPECT_FALSE(wait->OnEndAction);
    EXPECT_FALSE(wait->IsActive);
}

// The name becomes part of the test's name, so googletest needs it to be unique and free of spaces
// and punctuation.
struct ClockCase {
    const char* name;
    bool useTimeScale;
    float timeScale;
    int framesToEnd;  // -1: never within the run
};

class WaitClockTest : public WaitFixture, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(WaitClockTest, CountsScaledOrRealTime) {
    const ClockCase& c = GetParam();
    // This is a static setting of the service; the fixture sets it back to true before and after
    // the test, so it cannot affect others.
    PelloWait::UseTimeScale(c.useTimeScale);
    engine::Time::SetTimeScale(c.timeScale);
    bool ended = false;
    Wait::JustWait(1.0f)->OnComplete([&] { ended = true; });
    // The limit of 200 frames is well past the longest expected 64 and keeps the frozen case,
    // which returns -1, short.
    EXPECT_EQ(FramesUntil([&] { return ended; }, 200), c.framesToEnd);
}

INSTANTIATE_TEST_SUITE_P(Clocks, WaitClockTest,
                         ::testing::Values(ClockCase{"Scaled", true, 1.0f, 64},
                                           ClockCase{"DoubleSpeed", true, 2.0f, 32},
                                           ClockCase{"Frozen", true, 0.0f, -1},
                                           ClockCase{"RealWhileFrozen", false, 0.0f, 64},
                                           ClockCase{"RealAtDoubleSpeed", false, 2.0f, 64}),
                         [](const auto& info) { return std::string(info.param.name); });

// At scale 0 no time is taken off, so the wait looks unstarted on every pass and the callback runs
// five times. The first moving frame calls it once more, giving 6, and then it stops. A start
// callback must therefore bear being called repeatedly.
TEST_F(WaitTest, FrozenTimeFiresTheStartCallbackOnEveryPass) {
    engine::Time::SetTimeScale(0.0f);
    int starts = 0;
    Wait::JustWait(1.0f)->OnStart([&] { ++starts; });
    Frames(5);
    EXPECT_EQ(starts, 5);
    engine::Time::SetTimeScale(1.0f);
    Frames(5);
    EXPECT_EQ(starts, 6);
}

// Three frames give two ticks with play and update, then one with the end alone. The fourth frame
// shows that nothing follows.
TEST_F(WaitTest, OnPlayRunsBeforeTheUpdateCallbackOnEveryTickButTheLast) {
    std::vector<std::string> calls;
    Wait::CreateWait(3.0f / 64.0f, [&](float) { calls.push_back("update"); })
        ->OnPlay([&] { calls.push_back("play"); })
        ->OnComplete([&] { calls.push_back("end"); });
    Frames(4);
    EXPECT_EQ(calls, (std::vector<std::string>{"play", "update", "play", "update", "end"}));
}

TEST_F(WaitTest, PausedWaitKeepsItsTimeUntilPlayed) {
    bool ended = false;
    auto wait = Wait::JustWait(0.5f)->OnComplete([&] { ended = true; });
    Frames(16);
    wait->Pause();
    Frames(100);
    EXPECT_FALSE(ended);
    // Sixteen of the 32 frames have been used, and the 100 paused ones take nothing off.
    EXPECT_FLOAT_EQ(wait->DurationLeft, 0.25f);
    wait->Play();
    EXPECT_EQ(FramesUntil([&] { return ended; }), 16);
}

// Four steps leave three gaps, so 3 s gives one step each 64 frames. The first falls on the very
// first tick, and the last shares frame 192 with the end but runs before it.
TEST_F(WaitTest, StepsFallAtBothEndsAndEvenlyBetweenTheStepBeforeTheEnd) {
    std::vector<std::string> calls;
    int frame = 0;
    Wait::JustWait(3.0f, 4)
        ->OnStepPlay([&] { calls.push_back("step@" + std::to_string(frame)); })
        ->OnComplete([&] { calls.push_back("end@" + std::to_string(frame)); });
    // The callbacks hold a reference to frame, so the loop must advance that same variable and not
    // declare its own.
    for (frame = 1; frame <= 200; ++frame) runtime.Frame(wait_test::kFrame);
    EXPECT_EQ(calls, (std::vector<std::string>{"step@1", "step@64", "step@128", "step@192",
                                               "end@192"}));
}

struct StepCase {
    const char* name;
    float duration;
    int steps;
    std::vector<std::string> calls;  // frame of each step and of the end, 1/64 s a frame
};

class WaitStepCountTest : public WaitFixture, public ::testing::WithParamInterface<StepCase> {};

// With n steps the gap is the duration divided by n - 1. A single step has no gap to use and fires
// at the end, just before completion. A count below one logs an error and leaves a plain wait that
// still completes.
TEST_P(WaitStepCountTest, StepsSpreadFromStartToEndAndALoneStepWaitsForTheEnd) {
    const StepCase& c = GetParam();
    // Must be open before the wait is made, because a bad step count is logged during setup.
    engine::LogCapture log;
    std::vector<std::string> calls;
    int frame = 0;
    Wait::JustWait(c.duration, c.steps)
        ->OnStepPlay([&] { calls.push_back("step@" + std::to_string(frame)); })
        ->OnComplete([&] { calls.push_back("end@" + std::to_string(frame)); });
    for (frame = 1; frame <= 100; ++frame) runtime.Frame(wait_test::kFrame);
    EXPECT_EQ(calls, c.calls);
    EXPECT_EQ(log.Contains(engine::LogLevel::Error, "step sayısı belirlenmeli"), c.steps < 1);
}

// Five steps over 1 s leave four gaps of 0.25 s, or 16 frames, while three steps leave gaps of 32.
// A wait of 0.01 s is over within its first frame, so its step and its end both fall on frame 1.
INSTANTIATE_TEST_SUITE_P(
    Counts, WaitStepCountTest,
    ::testing::Values(StepCase{"One", 1.0f, 1, {"step@64", "end@64"}},
                      StepCase{"OneShorterThanAFrame", 0.01f, 1, {"step@1", "end@1"}},
                      StepCase{"Two", 1.0f, 2, {"step@1", "step@64", "end@64"}},
                      StepCase{"Three", 1.0f, 3, {"step@1", "step@32", "step@64", "end@64"}},
                      StepCase{"Five", 1.0f, 5, {"step@1", "step@16", "step@32", "step@48", "step@64", "end@64"}},
                      StepCase{"None", 1.0f, 0, {"end@64"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A frame of 0.015625 s covers about three gaps of 0.005 s, so one pass has to fire several steps.
// The bursts of 5, 5, 0 and 1 add up to the 11 steps asked for, the last on the fourth frame,
// where the 0.05 s run out.
TEST_F(WaitTest, StepsShorterThanADisplayFrameFireInBursts) {
    auto wait = Wait::JustWait(0.05f, 11);
    EXPECT_FLOAT_EQ(wait->DoStep, 0.005f);
    int steps = 0;
    wait->OnStepPlay([&] { ++steps; });
    std::vector<int> perFrame;
    for (int i = 0; i < 5; ++i) {
        const int before = steps;
        Frames(1);
        perFrame.push_back(steps - before);
    }
    EXPECT_EQ(perFrame, (std::vector<int>{5, 5, 0, 1, 0}));
}

// The callback is dropped and not kept for later, so the wait behaves as if OnStepPlay had not
// been called.
TEST_F(WaitTest, OnStepPlayWithoutStepsLogsAndChangesNothing) {
    engine::LogCapture log;
    auto wait = Wait::JustWait(1.0f);
    wait->OnStepPlay([] {});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "step sayısı belirlenmeli"));
    EXPECT_FALSE(wait->IsUseStep);
    EXPECT_FALSE(wait->OnStepPlayAction);
}

// The count is the total number of cycles and not the extra ones, so 1 equals no repeat, while 0
// and -1 both run without end.
struct RepeatCase {
    int repeatCount;
    int cycles;  // completions within 20 cycle lengths; 20 means it never ended by itself
    bool liveAfter;
};

class WaitRepeatTest : public WaitFixture, public ::testing::WithParamInterface<RepeatCase> {};

TEST_P(WaitRepeatTest, RunsTheAskedNumberOfCycles) {
    const RepeatCase& c = GetParam();
    int ends = 0;
    int starts = 0;
    auto wait = Wait::JustWait(0.25f)
                    ->OnStart([&] { ++starts; })
                    ->OnComplete([&] { ++ends; })
                    ->SetRepeat(c.repeatCount);
    // A cycle of 0.25 s is 16 frames. The 20th completion falls on the last frame here, so a
    // further start has not happened yet and starts equal ends.
    Frames(16 * 20);
    EXPECT_EQ(ends, c.cycles);
    EXPECT_EQ(starts, c.cycles);
    EXPECT_EQ(IsLive(wait), c.liveAfter);
}

INSTANTIATE_TEST_SUITE_P(Counts, WaitRepeatTest,
                         ::testing::Values(RepeatCase{2, 2, false}, RepeatCase{1, 1, false},
                                           RepeatCase{0, 20, true}, RepeatCase{-1, 20, true}));

// Two cycles of three steps make 6. The 200 frames are well past the 128 that both cycles need, so
// a third cycle would show.
TEST_F(WaitTest, RepeatedStepsStartAgainEachCycle) {
    int steps = 0;
    Wait::JustWait(1.0f, 3)->OnStepPlay([&] { ++steps; })->SetRepeat(2);
    Frames(200);
    EXPECT_EQ(steps, 6);
}

// The inner wait joins the live list while the pass is walking it, and that same pass must still
// reach it: both ends fall on frame 2, not on 2 and 3.
TEST_F(WaitTest, ZeroLengthWaitMadeByACallbackEndsInTheSamePass) {
    int innerFrame = -1;
    int frame = 0;
    Wait::JustWait(2.0f / 64.0f)->OnComplete([&] {
        Wait::JustWait(0.0f)->OnComplete([&] { innerFrame = frame; });
    });
    for (frame = 1; frame <= 4; ++frame) runtime.Frame(wait_test::kFrame);
    EXPECT_EQ(innerFrame, 2);
}

TEST_F(WaitTest, ACallbackMayReplaceOrClearItsOwnSlot) {
    int first = 0;
    int second = 0;
    std::shared_ptr<Wait> wait = Wait::JustWait(1.0f / 64.0f)->SetRepeat(3);
    // The raw pointer avoids a cycle, since a shared pointer captured here would make the wait own
    // itself. The callback overwrites the slot it is running from, so the call must not depend on
    // that slot staying unchanged. Over three cycles the first callback runs once and its
    // replacement twice.
    wait->OnComplete([&, raw = wait.get()] {
        ++first;
        raw->OnComplete([&] { ++second; });
    });
    Frames(4);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
}

TEST_F(WaitTest, ResetClearsTheRecord) {
    auto wait = Wait::JustWait(2.0f, 3)->OnPlay([] {})->OnComplete([] {})->SetRepeat(4)->RunOnFixedUpdate();
    wait->OnStart([] {});
    wait->Reset();
    EXPECT_FALSE(wait->IsActive || wait->IsUseStep || wait->IsRepeat || wait->IsOnPlay ||
                 wait->IsFixedUpdate);
    EXPECT_FALSE(wait->OnEndAction || wait->OnPlayAction || wait->OnStartAction ||
                 wait->OnUpdateAction);
    EXPECT_EQ(wait->Duration, 0.0f);
    EXPECT_EQ(wait->DoStep, 0.0f);
    EXPECT_EQ(wait->RepeatsLeft, 0);
    // Fields outside the cleared set keep their values.
    EXPECT_EQ(wait->StepCount, 3);
    // After Reset this flag is true although OnStartAction is empty, so the flag alone does not
    // tell whether there is a start callback to run.
    EXPECT_TRUE(wait->IsOnStart);
}

}  // namespace
