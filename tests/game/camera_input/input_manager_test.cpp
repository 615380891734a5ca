// Touch readings: one frame per touch-down, screen halves, interface touches, drags and flicks.
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/platform/headless_platform.h"
#include "engine/runtime/runtime.h"
#include "game/camera_input/input_manager.h"

namespace {

using Kind = engine::InputEvent::Kind;

// Feeds scripted finger events through the headless platform and reads them back through
// InputManager's static calls. Next queues an event for the coming frame and Frame delivers it, so
// each reading is checked after the Frame that follows its event. Events count y from the top of
// the 1920-pixel screen, while the readings count it from the bottom. The interface test is static
// and has to be removed in TearDown, or it would carry over into later tests.
class Touches : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Platform::SetCurrent(&platform);
        engine::Input::Reset();
        engine::Input::SetMultiTouchEnabled(false);
        runtime.AddHook(engine::Runtime::Phase::Input, [this] {
            std::vector<engine::InputEvent> events;
            platform.PollEvents(events);
            engine::Input::BeginFrame(events, platform.ScreenHeight());
        });
        engine::GameObject::Create("input")->AddComponent<InputManager>();
        // An empty first frame runs before any touch is queued.
        Frame();
    }
    void TearDown() override {
        InputManager::SetOverInterfaceTest(nullptr);
        engine::Platform::SetCurrent(nullptr);
    }
    void Frame() {
        runtime.Frame(platform.FixedFrameStep());
        platform.WaitForNextFrame(30);
    }
    // Queues an event for the coming frame (x, y from the top left, as the platform sends them).
    void Next(Kind kind, float x, float y) { platform.Script(platform.Frame(), {kind, 1, x, y}); }

    engine::HeadlessPlatform platform{1080, 1920, 160};
    engine::Runtime runtime;
};

}  // namespace

TEST_F(Touches, EachTouchDownIsSeenInExactlyOneFrame) {
    Next(Kind::FingerDown, 300, 1000);
    Frame();
    EXPECT_TRUE(InputManager::ScreenTouchDown());
    EXPECT_TRUE(InputManager::ScreenTouching());
    EXPECT_TRUE(InputManager::LeftSideTouchDownRegardless());
    Frame();
    EXPECT_FALSE(InputManager::ScreenTouchDown());
    EXPECT_TRUE(InputManager::ScreenTouching());
    Next(Kind::FingerUp, 300, 1000);
    Frame();
    EXPECT_TRUE(InputManager::ScreenTouchUp());
    EXPECT_TRUE(InputManager::ScreenTouchUpRegardless());
    EXPECT_FALSE(InputManager::ScreenTouching());
    // The drag total is already back to zero in the frame that reports the release.
    EXPECT_EQ(InputManager::DragTotal(), glm::vec2(0.0f));
    Frame();
    EXPECT_FALSE(InputManager::ScreenTouchUp());
}

TEST_F(Touches, TheMiddleOfTheScreenIsTheLeftHalf) {
    Next(Kind::FingerDown, 540, 100);
    Frame();
    EXPECT_TRUE(InputManager::LeftSideTouchDown());
    EXPECT_FALSE(InputManager::RightSideTouchDown());
    // The finger has to lift first, because a touch-down is reported only for a new touch and not
    // for a move across the middle.
    Next(Kind::FingerUp, 540, 100);
    Frame();
    Next(Kind::FingerDown, 541, 100);
    Frame();
    EXPECT_TRUE(InputManager::RightSideTouchDown());
}

TEST_F(Touches, TouchesOverTheInterfaceCountOnlyRegardless) {
    // The lower quarter of the screen (y up from the bottom) is a panel.
    InputManager::SetOverInterfaceTest([](int64_t, glm::vec2 p) { return p.y < 480; });
    Next(Kind::FingerDown, 300, 1700);
    Frame();
    // y 1700 from the top is 220 from the bottom, inside the panel, so only the Regardless reading
    // reports it.
    EXPECT_TRUE(InputManager::ScreenTouchDownRegardless());
    EXPECT_FALSE(InputManager::ScreenTouchDown());
    Next(Kind::FingerMove, 300, 600);
    Frame();
    // The current position decides, not where the touch began: at 1920 - 600 = 1320 the finger has
    // left the panel and counts, and at 120 it is hidden again.
    EXPECT_TRUE(InputManager::ScreenTouching());
    Next(Kind::FingerMove, 300, 1800);
    Frame();
    EXPECT_FALSE(InputManager::ScreenTouching());
    EXPECT_TRUE(InputManager::ScreenTouchingRegardless());
}

TEST_F(Touches, DragsAreMeasuredInPixelsAndCentimetres) {
    Next(Kind::FingerDown, 100, 1000);
    Frame();
    Next(Kind::FingerMove, 260, 1000);
    Frame();
    EXPECT_EQ(InputManager::DragDelta(), glm::vec2(160, 0));
    // At 160 dots per inch, 160 pixels are one inch, or 2.54 cm.
    EXPECT_NEAR(InputManager::DragDeltaCm().x, 2.54f, 1e-5f);
    EXPECT_EQ(InputManager::DragTotal(), glm::vec2(160, 0));
    EXPECT_EQ(InputManager::TouchPos(), glm::vec2(260, 920));
    Frame();
    // The delta covers one frame and drops to zero when the finger rests, while the total keeps
    // the distance from the touch-down.
    EXPECT_EQ(InputManager::DragDelta(), glm::vec2(0.0f));
    EXPECT_EQ(InputManager::DragTotal(), glm::vec2(160, 0));
}

TEST_F(Touches, AFlickFiresOncePerTouchVerticalFirst) {
    Next(Kind::FingerDown, 500, 1000);
    Frame();
    Next(Kind::FingerMove, 560, 950);
    Frame();
    // 60 px right and 50 px up are still too short for an upward flick.
    EXPECT_FALSE(InputManager::UpFlick());
    Next(Kind::FingerMove, 620, 899);
    Frame();
    // 101 px up (y grows upward) and 120 px right: vertical wins.
    EXPECT_TRUE(InputManager::UpFlick());
    EXPECT_FALSE(InputManager::RightFlick());
    Next(Kind::FingerMove, 620, 500);
    Frame();
    // The finger moves another 399 px up, but this touch has already had its flick. Only lifting
    // and touching again allows the next one.
    EXPECT_FALSE(InputManager::UpFlick());
    Next(Kind::FingerUp, 620, 500);
    Frame();
    Next(Kind::FingerDown, 500, 1000);
    Frame();
    Next(Kind::FingerMove, 380, 1000);
    Frame();
    EXPECT_TRUE(InputManager::LeftFlick());
}

TEST_F(Touches, WithoutAManagerEveryReadingIsNeutral) {
    engine::LogCapture log;
    engine::DestroyImmediate(&engine::FindObjectOfType<InputManager>()->gameObject());
    // The static calls must cope with a missing instance: they return false or zero and log the
    // error.
    EXPECT_FALSE(InputManager::ScreenTouchDown());
    EXPECT_EQ(InputManager::DragDeltaCm(), glm::vec2(0.0f));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Cannot find the instance of InputManager"));
}

TEST_F(Touches, TheAxesFollowTheHeldTouchsDragAndGlideBackWhenItEnds) {
    // 160 dpi: a 1.5 cm stick is 94.49 pixels.
    Next(Kind::FingerDown, 500, 1000);
    Frame();
    Next(Kind::FingerMove, 500 + 47.25f, 1000 - 300);
    Frame();
    // 47.25 of 94.49 pixels is half the stick. The 300 pixels upward exceed the full stick, so the
    // vertical reading is clamped to 1.
    EXPECT_NEAR(InputManager::HorizontalRaw(), 0.5f, 1e-3f);
    EXPECT_FLOAT_EQ(InputManager::VerticalRaw(), 1.0f) << "up is positive, a long drag a full reading";
    // Three units a second at 30 frames a second is 0.1 a frame, so one frame after the drag the
    // smoothed value has gone a fifth of the way to 0.5.
    EXPECT_NEAR(InputManager::Horizontal(), 0.1f, 1e-4f) << "smoothed: three units a second";
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_NEAR(InputManager::Horizontal(), 0.5f, 1e-3f);
    EXPECT_EQ(InputManager::Vertical(), 1.0f);
    Next(Kind::FingerUp, 500 + 47.25f, 1000 - 300);
    Frame();
    // The raw reading drops to zero with the release, while the smoothed one needs about 10 frames
    // to come down from 1.
    EXPECT_EQ(InputManager::DirectionRaw(), glm::vec2(0.0f));
    EXPECT_GT(InputManager::Vertical(), 0.0f) << "gliding back";
    for (int i = 0; i < 10; ++i) Frame();
    // 11 frames have passed since the release, enough for the glide to land on exactly zero
    // without overshooting.
    EXPECT_EQ(InputManager::Direction(), glm::vec2(0.0f));

    // The drag below goes 100 pixels left and 100 up, past the full stick both ways, so a zero
    // horizontal reading can only come from this switch.
    InputManager::Instance()->IsHorizontalActive = false;
    Next(Kind::FingerDown, 500, 1000);
    Frame();
    Next(Kind::FingerMove, 400, 900);
    for (int i = 0; i < 31; ++i) Frame();
    EXPECT_EQ(InputManager::Horizontal(), 0.0f) << "a switched-off axis reads nothing";
    EXPECT_GT(InputManager::Vertical(), 0.9f);
}
