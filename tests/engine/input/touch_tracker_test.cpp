// Touch readings from platform events: phases over frames, held-over lifts, mouse, single-touch mode.
#include "engine/input/touch_tracker.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using Kind = InputEvent::Kind;
// Steps a TouchTracker one frame at a time and compares the touches it reports with the events fed
// in. Down, Move, Up and Cancel build the events, Frame hands a batch to the tracker, and Phases
// reduces the result to finger ids and phases. A touch shows one phase per frame, so events that
// would need two are held over and come out in later frames, in order. The height of 1000 makes
// the flip easy to follow: a platform y of 10 reads as 990.
constexpr int kHeight = 1000;

InputEvent Down(int64_t id, float x, float y) { return {Kind::FingerDown, id, x, y}; }
InputEvent Move(int64_t id, float x, float y) { return {Kind::FingerMove, id, x, y}; }
InputEvent Up(int64_t id, float x, float y) { return {Kind::FingerUp, id, x, y}; }
InputEvent Cancel(int64_t id, float x, float y) { return {Kind::FingerCancel, id, x, y}; }

class TouchTrackerTest : public ::testing::Test {
protected:
    // Returns the tracker's own list by reference, so a result must be checked before the next
    // call steps the tracker again. Called without events, it stands for a frame in which nothing
    // happened.
    const std::vector<Touch>& Frame(std::vector<InputEvent> events = {}) {
        tracker.BeginFrame(events, kHeight);
        return tracker.Touches();
    }
    // Finger ids and phases of this frame's touches, in order.
    std::vector<std::pair<int64_t, TouchPhase>> Phases(std::vector<InputEvent> events = {}) {
        // Copies the values out, so unlike the result of Frame this one stays as it was when the
        // tracker moves on.
        std::vector<std::pair<int64_t, TouchPhase>> out;
        for (const Touch& t : Frame(std::move(events))) out.emplace_back(t.fingerId, t.phase);
        return out;
    }
    TouchTracker tracker;
};

using Phase = std::vector<std::pair<int64_t, TouchPhase>>;

TEST_F(TouchTrackerTest, TouchGoesThroughItsPhasesAndThenDisappears) {
    const auto& began = Frame({Down(3, 100.0f, 0.0f)});
    ASSERT_EQ(began.size(), 1u);
    EXPECT_EQ(began[0].fingerId, 3);
    EXPECT_EQ(began[0].phase, TouchPhase::Began);
    EXPECT_EQ(began[0].position, glm::vec2(100.0f, 1000.0f)) << "top-left y flips to y up";
    EXPECT_EQ(began[0].deltaPosition, glm::vec2(0.0f));

    const auto& still = Frame();
    EXPECT_EQ(still[0].phase, TouchPhase::Stationary);
    EXPECT_EQ(still[0].deltaPosition, glm::vec2(0.0f));

    // Two moves in one frame collapse into one reading: the position is the last one, and the
    // delta runs from the previous frame's (100, 1000) to (130, 960), which is (30, -40).
    const auto& moved = Frame({Move(3, 110.0f, 20.0f), Move(3, 130.0f, 40.0f)});
    EXPECT_EQ(moved[0].phase, TouchPhase::Moved);
    EXPECT_EQ(moved[0].position, glm::vec2(130.0f, 960.0f));
    EXPECT_EQ(moved[0].deltaPosition, glm::vec2(30.0f, -40.0f)) << "all of the frame's movement";

    EXPECT_EQ(Frame()[0].phase, TouchPhase::Stationary);

    // The lift brings a position of its own, and the distance to it still counts: 135 - 130 = 5.
    const auto& ended = Frame({Up(3, 135.0f, 40.0f)});
    EXPECT_EQ(ended[0].phase, TouchPhase::Ended);
    EXPECT_EQ(ended[0].deltaPosition, glm::vec2(5.0f, 0.0f));

    // The ended touch was listed for one frame and is gone in the next.
    EXPECT_TRUE(Frame().empty());
}

TEST_F(TouchTrackerTest, CancelledTouchReadsCancelledOnceThenDisappears) {
    Frame({Down(1, 10.0f, 10.0f)});
    EXPECT_EQ(Phases({Cancel(1, 10.0f, 10.0f)}), (Phase{{1, TouchPhase::Cancelled}}));
    EXPECT_TRUE(Frame().empty());
}

TEST_F(TouchTrackerTest, MovementThatReturnsWithinAFrameIsStationary) {
    Frame({Down(1, 10.0f, 10.0f)});
    // The phase depends on the net movement of the frame. The finger goes from 10 to 50 and back
    // to 10, so it did not move as far as a reader can tell.
    const auto& touches = Frame({Move(1, 50.0f, 10.0f), Move(1, 10.0f, 10.0f)});
    EXPECT_EQ(touches[0].phase, TouchPhase::Stationary);
    EXPECT_EQ(touches[0].deltaPosition, glm::vec2(0.0f));
}

TEST_F(TouchTrackerTest, MoveInTheFrameOfTheDownCountsFromTheLatestPosition) {
    // A move that shares the frame with its down only shifts where the touch begins. Began reads x
    // 20 with no delta, and the next frame measures from 20, which makes it Stationary and not
    // Moved by 10.
    const auto& began = Frame({Down(1, 10.0f, 10.0f), Move(1, 20.0f, 10.0f)});
    EXPECT_EQ(began[0].phase, TouchPhase::Began);
    EXPECT_EQ(began[0].position, glm::vec2(20.0f, 990.0f));
    EXPECT_EQ(began[0].deltaPosition, glm::vec2(0.0f));
    EXPECT_EQ(Frame()[0].phase, TouchPhase::Stationary);
}

TEST_F(TouchTrackerTest, DownAndUpInOneFrameIsSeenInTwoFrames) {
    // Began and Ended can't both show in one frame, so the lift waits. The first frame keeps the
    // down position, x 10, and the next reports the lift at x 14 with a delta of 4.
    const auto& began = Frame({Down(1, 10.0f, 10.0f), Up(1, 14.0f, 10.0f)});
    ASSERT_EQ(began.size(), 1u);
    EXPECT_EQ(began[0].phase, TouchPhase::Began);
    EXPECT_EQ(began[0].position, glm::vec2(10.0f, 990.0f));

    const auto& ended = Frame();
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0].phase, TouchPhase::Ended);
    EXPECT_EQ(ended[0].position, glm::vec2(14.0f, 990.0f));
    EXPECT_EQ(ended[0].deltaPosition, glm::vec2(4.0f, 0.0f));

    EXPECT_TRUE(Frame().empty());
}

TEST_F(TouchTrackerTest, TwoTapsInOneFrameAreEachSeen) {
    // Four events for one finger need four frames, one phase each. If the frame were collapsed to
    // its final state, both taps would be lost.
    EXPECT_EQ(Phases({Down(1, 1.0f, 1.0f), Up(1, 1.0f, 1.0f), Down(1, 2.0f, 2.0f), Up(1, 2.0f, 2.0f)}),
              (Phase{{1, TouchPhase::Began}}));
    EXPECT_EQ(Phases(), (Phase{{1, TouchPhase::Ended}}));
    EXPECT_EQ(Phases(), (Phase{{1, TouchPhase::Began}}));
    EXPECT_EQ(Phases(), (Phase{{1, TouchPhase::Ended}}));
    EXPECT_EQ(Phases(), Phase{});
}

TEST_F(TouchTrackerTest, HeldOverLiftComesBeforeTheNextFramesEvents) {
    // Leaves the lift waiting for the next frame.
    Frame({Down(1, 10.0f, 10.0f), Up(1, 10.0f, 10.0f)});
    // The waiting lift uses up this frame for finger 1, so its new down is held over in turn and
    // begins a frame later, at the position it was sent with.
    EXPECT_EQ(Phases({Down(1, 30.0f, 30.0f)}), (Phase{{1, TouchPhase::Ended}}));
    const auto& again = Frame();
    EXPECT_EQ(again[0].phase, TouchPhase::Began);
    EXPECT_EQ(again[0].position, glm::vec2(30.0f, 970.0f));
}

TEST_F(TouchTrackerTest, MouseButtonActsAsOneFinger) {
    EXPECT_TRUE(Frame({InputEvent{Kind::MouseMove, 0, 5.0f, 5.0f}}).empty()) << "hovering is no touch";
    EXPECT_EQ(Phases({InputEvent{Kind::MouseDown, 0, 5.0f, 5.0f}}), (Phase{{kMouseFingerId, TouchPhase::Began}}));
    // Mouse movement counts as a touch only between button down and button up. The same kind of
    // event makes nothing before the press or after the release.
    const auto& moved = Frame({InputEvent{Kind::MouseMove, 0, 8.0f, 5.0f}});
    EXPECT_EQ(moved[0].phase, TouchPhase::Moved);
    EXPECT_EQ(moved[0].deltaPosition, glm::vec2(3.0f, 0.0f));
    EXPECT_EQ(Phases({InputEvent{Kind::MouseUp, 0, 8.0f, 5.0f}}), (Phase{{kMouseFingerId, TouchPhase::Ended}}));
    EXPECT_TRUE(Frame({InputEvent{Kind::MouseMove, 0, 9.0f, 5.0f}}).empty());
}

TEST_F(TouchTrackerTest, QuitEventsMakeNoTouch) {
    EXPECT_TRUE(Frame({InputEvent{Kind::Quit}}).empty());
}

TEST_F(TouchTrackerTest, MultiTouchTracksEveryFingerInDownOrder) {
    EXPECT_EQ(Phases({Down(7, 1.0f, 1.0f), Down(2, 5.0f, 5.0f)}),
              (Phase{{7, TouchPhase::Began}, {2, TouchPhase::Began}}));
    // The mouse joins the real fingers as one more touch at the end of the list. The order is that
    // of the downs, so moving finger 2 doesn't bring it ahead of finger 7.
    EXPECT_EQ(Phases({Move(2, 6.0f, 5.0f), InputEvent{Kind::MouseDown, 0, 9.0f, 9.0f}}),
              (Phase{{7, TouchPhase::Stationary}, {2, TouchPhase::Moved}, {kMouseFingerId, TouchPhase::Began}}));
    EXPECT_EQ(Phases({Up(7, 1.0f, 1.0f)}), (Phase{{7, TouchPhase::Ended},
                                                 {2, TouchPhase::Stationary},
                                                 {kMouseFingerId, TouchPhase::Stationary}}));
    // Finger 7 leaves the list and the others close up without changing their order.
    EXPECT_EQ(Phases(), (Phase{{2, TouchPhase::Stationary}, {kMouseFingerId, TouchPhase::Stationary}}));
}

TEST_F(TouchTrackerTest, SingleTouchModeIgnoresOtherFingersForTheirWholeContact) {
    tracker.SetMultiTouchEnabled(false);
    // Finger 1 is held, so the down of finger 2 is dropped for good and not queued.
    EXPECT_EQ(Phases({Down(1, 1.0f, 1.0f), Down(2, 5.0f, 5.0f)}), (Phase{{1, TouchPhase::Began}}));
    // A mouse press counts as another finger here and is ignored like one.
    EXPECT_EQ(Phases({Move(2, 9.0f, 9.0f), InputEvent{Kind::MouseDown, 0, 3.0f, 3.0f}}),
              (Phase{{1, TouchPhase::Stationary}}));
    EXPECT_EQ(Phases({Up(1, 1.0f, 1.0f)}), (Phase{{1, TouchPhase::Ended}}));
    // Finger 2 is still on the screen and finger 1 is gone, but only a down can start a touch, and
    // the down of finger 2 was already ignored.
    EXPECT_EQ(Phases({Move(2, 10.0f, 9.0f)}), Phase{}) << "the ignored finger is still ignored";
    // The lift of the ignored finger yields nothing and does not hold back the down of finger 3 in
    // the same frame.
    EXPECT_EQ(Phases({Up(2, 10.0f, 9.0f), Down(3, 4.0f, 4.0f)}), (Phase{{3, TouchPhase::Began}}));
}

TEST_F(TouchTrackerTest, SingleTouchModeHoldsANewDownUntilTheLiftedTouchIsGone) {
    tracker.SetMultiTouchEnabled(false);
    Frame({Down(1, 1.0f, 1.0f)});
    // The ended touch still fills the single slot in this frame. The down of finger 2 came after
    // the lift, so it is held over and not ignored.
    EXPECT_EQ(Phases({Up(1, 1.0f, 1.0f), Down(2, 5.0f, 5.0f)}), (Phase{{1, TouchPhase::Ended}}));
    EXPECT_EQ(Phases(), (Phase{{2, TouchPhase::Began}}));
}

TEST_F(TouchTrackerTest, SingleTouchModeTakesAFingerThatWentDownAfterAQuickTap) {
    tracker.SetMultiTouchEnabled(false);
    // Finger 2 goes down after finger 1 has lifted, though that lift is itself still waiting. The
    // down has to queue behind it: judged at once, it would find finger 1 held and be ignored for
    // its whole contact.
    EXPECT_EQ(Phases({Down(1, 1.0f, 1.0f), Up(1, 1.0f, 1.0f), Down(2, 5.0f, 5.0f)}), (Phase{{1, TouchPhase::Began}}));
    EXPECT_EQ(Phases(), (Phase{{1, TouchPhase::Ended}}));
    EXPECT_EQ(Phases(), (Phase{{2, TouchPhase::Began}}));
    EXPECT_EQ(Phases(), (Phase{{2, TouchPhase::Stationary}}));
}

TEST_F(TouchTrackerTest, SwitchingMultiTouchOffKeepsHeldTouches) {
    Frame({Down(1, 1.0f, 1.0f), Down(2, 5.0f, 5.0f)});
    tracker.SetMultiTouchEnabled(false);
    // Switching the mode drops neither of the two held touches, but finger 3 is refused because
    // the slot counts as taken.
    EXPECT_EQ(Phases({Down(3, 8.0f, 8.0f)}), (Phase{{1, TouchPhase::Stationary}, {2, TouchPhase::Stationary}}));
}

TEST_F(TouchTrackerTest, ClearDropsTouchesAndHeldOverEvents) {
    // The lift is now held over, so without Clear the next frame would still report finger 1 as
    // Ended.
    Frame({Down(1, 1.0f, 1.0f), Up(1, 1.0f, 1.0f)});
    tracker.Clear();
    EXPECT_TRUE(Frame().empty());
}

}  // namespace
}  // namespace engine
