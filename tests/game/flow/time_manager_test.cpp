// Tap speed-up: short taps, long presses, repeated taps, interface touches, pause and the switches.
#include <gtest/gtest.h>

#include "game/camera_input/input_manager.h"
#include "game/flow/save_data.h"
#include "game/flow/time_manager.h"
#include "tests/game/flow/flow_fixture.h"

namespace {

// Drives the TimeManager with simulated finger events and reads the resulting engine time scale.
// SetUp marks the tutorial as completed, creates the InputManager, connects the TimeManager to its
// readings through touchInput and runs a frame before the first tap. Tests then count frames of
// 1/30 s, 60 of which make the two real seconds that a tap holds the scale at 4.
class TapSpeed : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        SaveData::SetTutorialCompleted(true);
        engine::GameObject::Create("input")->AddComponent<InputManager>();
        time = engine::GameObject::Create("time")->AddComponent<TimeManager>();
        time->touchInput = InputManager::Readings();
        Frame();
    }
    void TearDown() override {
        // The hook is static and outlives the fixture, so it is cleared here for the tests that
        // follow.
        InputManager::SetOverInterfaceTest(nullptr);
        FlowTest::TearDown();
    }
    // Finger down, held for `frames` frames of 1/30 s, then lifted.
    void Tap(int frames) {
        Next(Kind::FingerDown);
        Frames(frames);
        Next(Kind::FingerUp);
        Frame();
    }
    static float Scale() { return engine::Time::TimeScale(); }

    TimeManager* time = nullptr;
};

}  // namespace

TEST_F(TapSpeed, AShortTapSpeedsUpForTwoRealSeconds) {
    Tap(3);
    EXPECT_EQ(Scale(), 4.0f);
    // 58 frames are about 1.93 s, just inside the two seconds, and three more make about 2.03 s.
    // Counted in game time at scale 4, the speed-up would be over after 15 frames.
    Frames(58);
    EXPECT_EQ(Scale(), 4.0f);
    Frames(3);
    EXPECT_EQ(Scale(), 1.0f);
}

TEST_F(TapSpeed, APressLongerThanTheTapWindowDoesNothing) {
    // Nine frames hold the finger down for 0.3 s, against the 0.1 s that still counts as a tap in
    // the test above.
    Tap(9);
    Frames(5);
    EXPECT_EQ(Scale(), 1.0f);
    EXPECT_FALSE(time->isTapped);
}

TEST_F(TapSpeed, EveryTapRestartsTheTwoSeconds) {
    Tap(3);
    Frames(26);
    // The tap window runs on game time, so at scale 4 only a quick release still counts.
    Tap(0);
    // 26 and 45 frames are already 71 since the first tap, more than its 60, so a scale of 4 can
    // only come from the second. The next 17 take the second tap to 62 frames, past its own end.
    Frames(45);
    EXPECT_EQ(Scale(), 4.0f);
    Frames(17);
    EXPECT_EQ(Scale(), 1.0f);
}

TEST_F(TapSpeed, ATouchThatBeginsOnTheInterfaceNeverStartsATap) {
    InputManager::SetOverInterfaceTest([](int64_t, glm::vec2) { return true; });
    Tap(2);
    EXPECT_EQ(Scale(), 1.0f);
}

TEST_F(TapSpeed, ATapThatEndsOverTheInterfaceStillCounts) {
    Next(Kind::FingerDown);
    Frame();
    // The finger went down before the hook began to answer true, so only the place where the touch
    // started decides.
    InputManager::SetOverInterfaceTest([](int64_t, glm::vec2) { return true; });
    Frame();
    Next(Kind::FingerUp);
    Frame();
    EXPECT_EQ(Scale(), 4.0f);
}

TEST_F(TapSpeed, APauseDuringASpeedUpIsNotUndoneByIt) {
    Tap(2);
    time->PauseGame();
    EXPECT_EQ(Scale(), 0.0f);
    // 90 frames are three seconds, so the speed-up runs out during the pause. Its end must not
    // lift the scale from 0, and resuming then gives 1, not 4.
    Frames(90);
    EXPECT_EQ(Scale(), 0.0f);
    time->ResumeGame();
    EXPECT_EQ(Scale(), 1.0f);
}

TEST_F(TapSpeed, TheScaleSetByTheTutorialStandsWhenItClearedTheSwitch) {
    Tap(2);
    // The switch is off before the scale is set to 0, so the end of the speed-up, reached within
    // the 70 frames, must leave that 0 in place.
    SaveData::SetTimeScaleChangeable(false);
    time->ChangeTimeScale(0.0f);
    Frames(70);
    EXPECT_EQ(Scale(), 0.0f);
    // With the switch off, taps do nothing either.
    time->ChangeTimeScale(1.0f);
    Tap(2);
    EXPECT_EQ(Scale(), 1.0f);
}

TEST_F(TapSpeed, TapsCountOnlyWhileSpeedUpIsAllowedAndAfterTheTutorial) {
    // Two separate gates are closed one at a time, first the pause of the tap speed and then the
    // saved tutorial flag. The last tap shows that the speed-up works again once both are open.
    time->PauseTapSpeed();
    Tap(2);
    EXPECT_EQ(Scale(), 1.0f);
    time->ResumeTapSpeed();
    SaveData::SetTutorialCompleted(false);
    Tap(2);
    EXPECT_EQ(Scale(), 1.0f);
    SaveData::SetTutorialCompleted(true);
    Tap(2);
    EXPECT_EQ(Scale(), 4.0f);
}

TEST_F(TapSpeed, TweenedChangesEndOnTheAskedScale) {
    time->ChangeTimeScale(0.5f, 0.5f);
    // After 0.1 s of a 0.5 s tween the scale must lie strictly between its start and its target;
    // the 40 frames that follow are more than it needs to finish.
    Frames(3);
    EXPECT_GT(Scale(), 0.5f);
    EXPECT_LT(Scale(), 1.0f);
    Frames(40);
    EXPECT_FLOAT_EQ(Scale(), 0.5f);
    time->ChangeTimeScale(2.0f, 0.5f, engine::Ease::Linear);
    Frames(40);
    EXPECT_FLOAT_EQ(Scale(), 2.0f);
}
