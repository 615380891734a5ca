// Headless platform: fixed-step clock, scripted input delivery, screen and haptics state.
#include "engine/platform/headless_platform.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/core/log.h"

namespace engine {
namespace {

using Kind = InputEvent::Kind;

// Drives the headless platform by hand and checks that everything it reports is repeatable. Time
// and scripted input both hang on one frame counter, which WaitForNextFrame moves on: the clock is
// derived from it, and an event is handed out by the first poll once its frame is reached. Poll
// starts from an empty list, so its result holds just what that one call delivered. Bad sizes
// throw, while late events are logged and dropped.
std::vector<InputEvent> Poll(HeadlessPlatform& platform) {
    std::vector<InputEvent> events;
    platform.PollEvents(events);
    return events;
}

TEST(HeadlessPlatform, ClockAdvancesOneFixedStepPerFrame) {
    HeadlessPlatform platform(1080, 1920, 440.0f);
    EXPECT_EQ(platform.FixedFrameStep(), 1.0 / 30.0);
    EXPECT_EQ(platform.Now(), 0.0);
    for (int frame = 1; frame <= 900; ++frame) {
        platform.SwapBuffers();
        platform.WaitForNextFrame(60);  // the target rate never changes the headless step
        ASSERT_EQ(platform.Frame(), frame);
        // Exact equality asks for frame number times step. A clock that kept adding 1/30 to itself
        // would gather rounding error over 900 frames and drift from this product.
        ASSERT_EQ(platform.Now(), frame * (1.0 / 30.0));
    }
    EXPECT_NEAR(platform.Now(), 30.0, 1e-12);
}

TEST(HeadlessPlatform, DeliversScriptedEventsAtTheirFrameInOrder) {
    HeadlessPlatform platform(100, 200, 160.0f);
    const InputEvent down{Kind::FingerDown, 4, 10.0f, 20.0f};
    const InputEvent move{Kind::FingerMove, 4, 11.0f, 21.0f};
    const InputEvent quit{Kind::Quit};
    // The later event is scripted first on purpose: the frame decides when an event comes, and the
    // order of scripting counts only within one frame, as with down before move.
    platform.Script(2, quit);
    platform.Script(1, down);
    platform.Script(1, move);

    // The platform starts at frame 0, for which nothing is scripted.
    EXPECT_TRUE(Poll(platform).empty());
    platform.WaitForNextFrame(30);
    EXPECT_EQ(Poll(platform), (std::vector<InputEvent>{down, move}));
    EXPECT_TRUE(Poll(platform).empty()) << "an event is delivered once";
    platform.WaitForNextFrame(30);
    EXPECT_EQ(Poll(platform), std::vector<InputEvent>{quit});
}

TEST(HeadlessPlatform, PollAppendsToWhatTheCallerHas) {
    HeadlessPlatform platform(100, 200, 160.0f);
    // Frame 0 is the current frame, so the event is ready without any wait.
    platform.Script(0, InputEvent{Kind::MouseDown, 0, 1.0f, 2.0f});
    std::vector<InputEvent> events{InputEvent{Kind::Quit}};
    platform.PollEvents(events);
    // The quit event already in the list must survive, so PollEvents may not clear what it is
    // given.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].kind, Kind::MouseDown);
}

TEST(HeadlessPlatform, EventScriptedForThePastIsRefused) {
    HeadlessPlatform platform(100, 200, 160.0f);
    platform.WaitForNextFrame(30);
    platform.WaitForNextFrame(30);
    // Must exist before the call whose message it is to catch.
    LogCapture log;
    platform.Script(1, InputEvent{Kind::FingerDown});
    EXPECT_TRUE(log.ContainsSubstring(LogLevel::Error, "frame 1 comes too late (now frame 2)"));
    // The refused event is dropped for good and not delivered late.
    EXPECT_TRUE(Poll(platform).empty());

    // Frame 2 has already been polled once, yet an event for it is still accepted and comes with
    // the next poll.
    platform.Script(2, InputEvent{Kind::FingerUp});
    EXPECT_EQ(Poll(platform).size(), 1u) << "the current frame is still open";
}

TEST(HeadlessPlatform, ReportsScreenAndRemembersSettings) {
    HeadlessPlatform platform(540, 960, 160.0f);
    EXPECT_EQ(platform.ScreenWidth(), 540);
    EXPECT_EQ(platform.ScreenHeight(), 960);
    EXPECT_EQ(platform.Dpi(), 160.0f);
    EXPECT_TRUE(platform.TouchSupported());
    EXPECT_FALSE(platform.MousePresent());
    EXPECT_FALSE(platform.KeepAwake());

    platform.SetKeepAwake(true);
    platform.SetTouchSupported(false);
    platform.SetMousePresent(true);
    // Two different patterns, so the recorded list shows their order as well as their number.
    platform.Vibrate(engine::HapticPattern::LightImpact);
    platform.Vibrate(engine::HapticPattern::Warning);
    EXPECT_TRUE(platform.KeepAwake());
    EXPECT_FALSE(platform.TouchSupported());
    EXPECT_TRUE(platform.MousePresent());
    EXPECT_EQ(platform.Vibrations(), (std::vector<engine::HapticPattern>{engine::HapticPattern::LightImpact,
                                                                    engine::HapticPattern::Warning}));
}

TEST(HeadlessPlatform, RefusesAScreenWithoutSize) {
    // Each line breaks one argument and keeps the other two valid, so each check is proved on its
    // own.
    EXPECT_THROW(HeadlessPlatform(0, 960, 160.0f), std::invalid_argument);
    EXPECT_THROW(HeadlessPlatform(540, -1, 160.0f), std::invalid_argument);
    EXPECT_THROW(HeadlessPlatform(540, 960, 0.0f), std::invalid_argument);
}

TEST(HeadlessPlatform, ResizesLikeAWindowAndRefusesAScreenWithoutSize) {
    HeadlessPlatform platform(540, 960, 160.0f);
    platform.SetScreen(720, 1280, 96.0f);
    EXPECT_EQ(platform.ScreenWidth(), 720);
    EXPECT_EQ(platform.ScreenHeight(), 1280);
    EXPECT_EQ(platform.Dpi(), 96.0f);
    // Only the height is bad. The sizes must be checked before any is stored, or the height would
    // read 0 afterwards.
    EXPECT_THROW(platform.SetScreen(720, 0, 96.0f), std::invalid_argument);
    EXPECT_EQ(platform.ScreenHeight(), 1280) << "a refused screen leaves the last one";
}

TEST(Platform, CurrentIsWhatWasSet) {
    HeadlessPlatform platform(10, 10, 100.0f);
    Platform::SetCurrent(&platform);
    EXPECT_EQ(Platform::Current(), &platform);
    // The platform lives on this test's stack and SetCurrent was given its address, so the pointer
    // is cleared before the object goes out of scope.
    Platform::SetCurrent(nullptr);
    EXPECT_EQ(Platform::Current(), nullptr);
}

TEST(InputEvent, KindNamesRoundTrip) {
    for (Kind kind : {Kind::FingerDown, Kind::FingerMove, Kind::FingerUp, Kind::FingerCancel, Kind::MouseDown,
                      Kind::MouseMove, Kind::MouseUp, Kind::Quit}) {
        // The lookup returns an optional, and an empty one never equals a kind, so an unknown name
        // fails here just as a wrong one does.
        EXPECT_EQ(InputEventKindFromName(InputEventKindName(kind)), kind) << InputEventKindName(kind);
    }
    // A misspelt name gives an empty result, not some default kind.
    EXPECT_FALSE(InputEventKindFromName("finger-dwn").has_value());
}

}  // namespace
}  // namespace engine
