// The static input front: bounds-checked touch queries, platform capabilities, a frame fed from the platform.
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/platform/headless_platform.h"

namespace engine {
namespace {

// Feeds hand-built events to the static input front and reads back what it reports for the frame.
// Input and the current platform are shared by the whole process, so the fixture resets input on
// both sides of a test and unregisters the platform afterwards. The platforms here are locals of
// the test bodies, so no pointer to one may stay registered.
class InputTest : public ::testing::Test {
protected:
    void SetUp() override { Input::Reset(); }
    void TearDown() override {
        Input::Reset();
        Platform::SetCurrent(nullptr);
    }
};

TEST_F(InputTest, ReadsTouchesOfTheFramePolledFromThePlatform) {
    HeadlessPlatform platform(1080, 1920, 440.0f);
    // Platform y grows downward from the top, so 1920 on a 1920 high screen flips to 1920 - 1920 =
    // 0.
    platform.Script(0, InputEvent{InputEvent::Kind::FingerDown, 5, 540.0f, 1920.0f});
    std::vector<InputEvent> events;
    platform.PollEvents(events);
    Input::BeginFrame(events, platform.ScreenHeight());

    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 5);
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(540.0f, 0.0f)) << "the bottom edge is y 0";
}

TEST_F(InputTest, TouchOutOfRangeIsLoggedAndReadsAsDefault) {
    LogCapture log;
    const Touch touch = Input::GetTouch(0);
    EXPECT_EQ(touch.fingerId, 0);
    EXPECT_TRUE(log.ContainsSubstring(LogLevel::Error, "index 0 is out of range (0 touches)"));
    Input::GetTouch(-1);
    EXPECT_TRUE(log.ContainsSubstring(LogLevel::Error, "index -1"));
}

TEST_F(InputTest, CapabilitiesComeFromTheCurrentPlatform) {
    // Before a platform is set, both queries answer false instead of failing.
    EXPECT_FALSE(Input::TouchSupported());
    EXPECT_FALSE(Input::MousePresent());
    HeadlessPlatform platform(100, 100, 100.0f);
    platform.SetMousePresent(true);
    Platform::SetCurrent(&platform);
    EXPECT_TRUE(Input::TouchSupported());
    EXPECT_TRUE(Input::MousePresent());
}

TEST_F(InputTest, ResetTurnsMultiTouchBackOnAndDropsTouches) {
    Input::SetMultiTouchEnabled(false);
    // Together with the line above this leaves a changed flag and a press behind, so Reset has
    // both to undo.
    Input::BeginFrame({InputEvent{InputEvent::Kind::MouseDown, 0, 1.0f, 1.0f}}, 100);
    Input::Reset();
    EXPECT_TRUE(Input::MultiTouchEnabled());
    EXPECT_EQ(Input::TouchCount(), 0);
}

}  // namespace
}  // namespace engine
