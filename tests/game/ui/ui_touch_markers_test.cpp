// The markers under the fingers for recordings: dots follow each touch and go with it, hands
// stay where the finger left and press on each touch-down.
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/platform/headless_platform.h"
#include "engine/runtime/runtime.h"
#include "game/camera_input/input_manager.h"
#include "game/camera_input/touch_gesture_hand_controller.h"
#include "game/ui/ui_touch_markers.h"

namespace {

using Kind = engine::InputEvent::Kind;
using Type = TouchGestureController::GestureType;

// Feeds scripted fingers through a headless platform and checks where the touch markers stand.
// Next queues an event for the platform's current frame; the Input hook polls it in the next
// runtime frame and hands it to Input, from which the markers move in that same frame. Marker
// positions count from the canvas centre with y up, while the events count from the top left
// corner.
class TouchMarkers : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Platform::SetCurrent(&platform);
        engine::Input::Reset();
        // Needed for the second finger; TearDown switches it off again, as the setting is global.
        engine::Input::SetMultiTouchEnabled(true);
        runtime.AddHook(engine::Runtime::Phase::Input, [this] {
            std::vector<engine::InputEvent> events;
            platform.PollEvents(events);
            engine::Input::BeginFrame(events, platform.ScreenHeight());
        });
        engine::GameObject::Create("input")->AddComponent<InputManager>();
    }
    void TearDown() override {
        engine::Input::SetMultiTouchEnabled(false);
        engine::Input::Reset();
        engine::Platform::SetCurrent(nullptr);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            // The runtime goes first and the platform's frame count moves on after it, so an event
            // queued between two calls lands in the first frame of the second call.
            runtime.Frame(platform.FixedFrameStep());
            platform.WaitForNextFrame(30);
        }
    }
    void Next(Kind kind, int finger, float x, float y) { platform.Script(platform.Frame(), {kind, finger, x, y}); }
    static bool Shown(const engine::Ref<engine::RectTransform>& marker) { return marker->gameObject().ActiveSelf(); }

    engine::HeadlessPlatform platform{1080, 1920, 160};
    engine::Runtime runtime;
};

}  // namespace

TEST_F(TouchMarkers, DotsFollowEachTouchFromTheCanvasCentreAndGoWithIt) {
    TouchGestureController& markers = *UiTouchMarkers::Build(Type::Dot);
    Frames(1);
    EXPECT_FALSE(Shown(markers.dots[0]));
    Next(Kind::FingerDown, 1, 300, 500);
    Frames(1);
    ASSERT_TRUE(Shown(markers.dots[0]));
    EXPECT_FALSE(Shown(markers.dots[1]));
    // (300, 500) on a 1080 x 1920 screen gives (-240, 460).
    EXPECT_EQ(markers.dots[0]->anchoredPosition, glm::vec2(300 - 540, (1920 - 500) - 960));
    Next(Kind::FingerDown, 2, 800, 1500);
    Frames(1);
    EXPECT_TRUE(Shown(markers.dots[1])) << "one dot per finger";
    // (800, 1500) gives (260, -540): below the centre, so y is negative.
    EXPECT_EQ(markers.dots[1]->anchoredPosition, glm::vec2(800 - 540, (1920 - 1500) - 960));
    // Both fingers lift in one frame, and both dots must go in it.
    Next(Kind::FingerUp, 1, 300, 500);
    Next(Kind::FingerUp, 2, 800, 1500);
    Frames(1);
    EXPECT_FALSE(Shown(markers.dots[0]));
    EXPECT_FALSE(Shown(markers.dots[1]));
}

TEST_F(TouchMarkers, AHandStaysWhereTheFingerLeftAndPressesOnEachTouchDown) {
    TouchGestureController& markers = *UiTouchMarkers::Build(Type::Hand);
    Frames(1);
    EXPECT_TRUE(Shown(markers.hands[0])) << "the first hand waits on screen";
    auto* hand = markers.hands[0]->gameObject().GetComponent<TouchGestureHandController>();
    // The exact middle of the screen, which is the canvas origin.
    Next(Kind::FingerDown, 1, 540, 960);
    Frames(1);
    EXPECT_TRUE(hand->IsPressed());
    EXPECT_EQ(markers.hands[0]->anchoredPosition, glm::vec2(0.0f));
    Frames(3);
    EXPECT_LT(markers.hands[0]->transform().LocalScale().x, 1.0f) << "dipping";
    // The finger stays down while the dip ends, so IsPressed tells of the dip and not of the
    // touch.
    Next(Kind::FingerMove, 1, 640, 960);
    Frames(10);
    EXPECT_FALSE(hand->IsPressed()) << "the dip came back up";
    EXPECT_EQ(markers.hands[0]->transform().LocalScale(), glm::vec3(1.0f));
    Next(Kind::FingerUp, 1, 640, 960);
    Frames(2);
    EXPECT_TRUE(Shown(markers.hands[0]));
    // 640 - 540 = 100: the hand keeps the place of the last touch.
    EXPECT_EQ(markers.hands[0]->anchoredPosition, glm::vec2(100.0f, 0.0f));
}
