// When tweens start and end: duration against speed, delays, clocks and loops.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/log.h"
#include "engine/core/math3d.h"
#include "tween_fixture.h"

namespace engine {
namespace {

using TweenTimingTest = TweenTest;

// Steps tweens in frames of 1/30 s and compares positions, scales, rotations and counts of
// callbacks with times worked out by hand. A tween is set up by chained calls, then starts inside
// a later Frame() once its delay has passed, and reads its start values at that moment, so what
// shapes its timeline has to be set before then. Several expectations sit one frame before an end
// and again on it, which pins the exact frame. The second half links tweens through their
// completions, using Chain, to show how CarryOver hands a frame's unused time to the next link.
TEST_F(TweenTimingTest, SpeedBasedTakesDistanceOverSpeedLikeTheSameDuration) {
    Transform& timed = MakeTransform("timed");
    Transform& paced = MakeTransform("paced", {1.0f, 0.0f, 0.0f});
    Tween byTime = Tweens::Move(&timed, {6.0f, 0.0f, 8.0f}, 2.0f);
    Tween bySpeed = Tweens::Move(&paced, {7.0f, 0.0f, 8.0f}, 5.0f).SetSpeedBased();
    // The third argument is a speed here, and the length of the path is known once the start
    // position has been read, so no duration can be given before the first frame.
    EXPECT_FLOAT_EQ(bySpeed.Duration(), 0.0f) << "unknown until it starts";

    Frame();
    EXPECT_FLOAT_EQ(bySpeed.Duration(), 2.0f) << "10 units at 5 units per second";
    // That makes 59 frames, 1.967 s of the 2 s, so both are one frame short of their end.
    Frames(58);
    EXPECT_TRUE(byTime.IsActive());
    EXPECT_TRUE(bySpeed.IsActive());
    // The two paths differ by the start offset of 1 in x. With that taken off, the positions agree
    // in mid-flight, so both tweens follow the same easing as well as the same length.
    EXPECT_NEAR(paced.Position().x - 1.0f, timed.Position().x, 1e-4f);
    Frame();
    EXPECT_FALSE(byTime.IsActive());
    EXPECT_FALSE(bySpeed.IsActive());
    EXPECT_EQ(timed.Position(), glm::vec3(6.0f, 0.0f, 8.0f));
    EXPECT_EQ(paced.Position(), glm::vec3(7.0f, 0.0f, 8.0f));
}

// A speed of zero would make distance over speed infinite. The tween must not hang on that: it
// reports the error, jumps to its target and is over within one frame.
TEST_F(TweenTimingTest, NonPositiveSpeedIsLoggedAndEndsAtOnce) {
    LogCapture log;
    Transform& t = MakeTransform();
    Tween tween = Tweens::Move(&t, {1.0f, 0.0f, 0.0f}, 0.0f).SetSpeedBased();
    Frame();
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(t.Position(), glm::vec3(1.0f, 0.0f, 0.0f));
    EXPECT_TRUE(log.ContainsSubstring(LogLevel::Error, "Tween speed must be positive"));
}

// With a delay of 0.5 s the start falls on frame 15. The linear second that follows runs from the
// x read on that frame, so the tween ends on frame 45.
TEST_F(TweenTimingTest, DelayPostponesTheStartAndTheReadingOfStartValues) {
    Transform& t = MakeTransform();
    int starts = 0;
    Tween tween = Tweens::MoveX(&t, 10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f).OnStart([&] {
        ++starts;
    });
    Frames(14);
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(t.Position().x, 0.0f);
    t.SetPosition({4.0f, 0.0f, 0.0f});  // moved during the delay: the tween starts from here
    Frame();
    EXPECT_EQ(starts, 1);
    Frames(15);
    // Half way from 4 to 10 is 7. Had the start been read when the tween was made, it would be 5.
    EXPECT_NEAR(t.Position().x, 7.0f, 1e-3f);
    Frames(15);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(starts, 1);
}

// One clock setting and the number of frames a one-second tween needs under it.
struct ClockCase {
    const char* name;
    float timeScale;
    bool unscaled;
    int framesToFinish;  // -1: never
};

// A frame advances a scaled tween by timeScale / 30 s. At 4 that is 0.133 s, so one second takes
// 7.5 frames and ends on the eighth; an unscaled tween takes 30 whatever the scale.
TEST_F(TweenTimingTest, ScaledClockFollowsTheTimeScaleAndRealClockIgnoresIt) {
    const ClockCase cases[] = {
        {"scaled at 1", 1.0f, false, 30}, {"scaled frozen at 0", 0.0f, false, -1},
        {"scaled at 4", 4.0f, false, 8},  {"real at 0", 0.0f, true, 30},
        {"real at 4", 4.0f, true, 30},
    };
    for (const ClockCase& c : cases) {
        SCOPED_TRACE(c.name);
        Time::SetTimeScale(c.timeScale);
        Transform& t = MakeTransform(c.name);
        Tween tween = Tweens::ScaleX(&t, 2.0f, 1.0f).SetUnscaled(c.unscaled);
        int frames = 0;
        // The cap ends the loop for the frozen case, and it is far above the 30 frames of the
        // slowest case that does finish.
        while (tween.IsActive() && frames < 100) {
            Frame();
            ++frames;
        }
        EXPECT_EQ(frames, c.framesToFinish < 0 ? 100 : c.framesToFinish);
        EXPECT_EQ(tween.IsActive(), c.framesToFinish < 0);
        EXPECT_EQ(t.LocalScale().x, c.framesToFinish < 0 ? 1.0f : 2.0f);
        // The frozen tween is still active here and would start moving when the next case raises
        // the time scale.
        tween.Kill();
    }
}

// Both tweens run side by side with the same length and easing, so a difference between them comes
// from the loop type alone.
TEST_F(TweenTimingTest, InfiniteLoopsRestartAndYoyoTurnsBack) {
    Transform& restart = MakeTransform("restart");
    Transform& yoyo = MakeTransform("yoyo");
    Tween a = Tweens::MoveX(&restart, 1.0f, 1.0f).SetEase(Ease::Linear).SetLoops(-1);
    Tween b = Tweens::MoveX(&yoyo, 1.0f, 1.0f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    bool completed = false;
    a.OnComplete([&] { completed = true; });

    Frames(15);
    EXPECT_NEAR(restart.Position().x, 0.5f, 1e-4f);
    Frames(30);  // 1.5 s
    EXPECT_NEAR(restart.Position().x, 0.5f, 1e-4f) << "back at the start for the second loop";
    // At 1.5 s both loop types would read 0.5, so the two are told apart a little later: 0.6
    // forwards against 1 - 0.6 = 0.4 backwards.
    Frames(3);  // 1.6 s
    EXPECT_NEAR(restart.Position().x, 0.6f, 1e-4f);
    EXPECT_NEAR(yoyo.Position().x, 0.4f, 1e-4f) << "the second loop plays backwards";
    Frames(300);
    EXPECT_TRUE(a.IsActive());
    EXPECT_TRUE(b.IsActive());
    EXPECT_FALSE(completed);
}

// Three loops of 0.5 s make 1.5 s, or 45 frames. Frame 44 lies inside the third loop, and the last
// frame leaves the target on the end value, not back at the start.
TEST_F(TweenTimingTest, FiniteLoopsEndAtTheEndOfTheLastLoop) {
    Transform& t = MakeTransform();
    Tween tween = Tweens::MoveX(&t, 1.0f, 0.5f).SetLoops(3);
    Frames(44);
    EXPECT_TRUE(tween.IsActive());
    Frame();
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(t.Position().x, 1.0f);
}

// A turn of 360 degrees ends in the rotation it began with. The default mode therefore has nothing
// to travel, while Beyond360 keeps the angle as given and sweeps through it.
TEST_F(TweenTimingTest, Beyond360TurnsAllTheWayRoundWhileShortestDoesNotMove) {
    Transform& spinner = MakeTransform("spinner");
    Transform& shortest = MakeTransform("shortest");
    Tweens::LocalRotate(&spinner, {0.0f, 360.0f, 0.0f}, 1.0f, RotateMode::Beyond360)
        .SetEase(Ease::Linear)
        .SetLoops(-1);
    Tweens::LocalRotate(&shortest, {0.0f, 360.0f, 0.0f}, 1.0f).SetEase(Ease::Linear);

    Frames(15);
    EXPECT_TRUE(SameRotation(spinner.LocalRotation(), Euler({0.0f, 180.0f, 0.0f})));
    EXPECT_TRUE(SameRotation(shortest.LocalRotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f)));
    Frames(30);  // 1.5 s: half way round again in the second loop
    EXPECT_TRUE(SameRotation(spinner.LocalRotation(), Euler({0.0f, 180.0f, 0.0f})));
    // Half a turn looks the same in either direction, so 180 degrees cannot show which way it
    // spins. After 53 frames the angle is 0.767 x 360 = 276 degrees, which a backward spin would
    // not match.
    Frames(8);  // ~1.77 s
    EXPECT_TRUE(SameRotation(spinner.LocalRotation(),
                             Euler({0.0f, 360.0f * (53.0f / 30.0f - 1.0f), 0.0f}), 1e-3f));
}

// The distance of a Beyond360 turn is its full angle: 360 degrees at 90 per second take 4 s per
// loop, and 30 frames bring a quarter turn.
TEST_F(TweenTimingTest, SpeedBasedBeyond360RotationUsesDegreesPerSecond) {
    Transform& t = MakeTransform();
    Tween tween = Tweens::LocalRotate(&t, {0.0f, 360.0f, 0.0f}, 90.0f, RotateMode::Beyond360)
                      .SetEase(Ease::Linear)
                      .SetSpeedBased()
                      .SetLoops(-1);
    Frame();
    EXPECT_FLOAT_EQ(tween.Duration(), 4.0f);
    Frames(29);
    EXPECT_TRUE(SameRotation(t.LocalRotation(), Euler({0.0f, 90.0f, 0.0f}), 1e-3f));
}

// A paused tween stays active but is not running. The 30 paused frames would be enough to finish
// it if they counted; instead the remaining half second still has to be played after Play().
TEST_F(TweenTimingTest, PausedTweensHoldTheirTime) {
    Transform& t = MakeTransform();
    Tween tween = Tweens::MoveX(&t, 1.0f, 1.0f).SetEase(Ease::Linear);
    Frames(15);
    tween.Pause();
    EXPECT_TRUE(tween.IsActive());
    EXPECT_FALSE(tween.IsRunning());
    Frames(30);
    EXPECT_NEAR(t.Position().x, 0.5f, 1e-4f);
    tween.Play();
    EXPECT_TRUE(tween.IsRunning());
    Frames(15);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTimingTest, SettingsThatShapeTheTimelineAreRefusedOnceStarted) {
    LogCapture log;
    Transform& t = MakeTransform();
    Tween tween = Tweens::MoveX(&t, 1.0f, 1.0f);
    // One frame starts the tween, and from then on its delay and loop count are fixed.
    Frame();
    tween.SetDelay(3.0f).SetLoops(-1);
    EXPECT_EQ(log.Count(LogLevel::Error,
                        "SetDelay must be set before a tween starts or joins a sequence"),
              1);
    EXPECT_EQ(log.Count(LogLevel::Error,
                        "SetLoops must be set before a tween starts or joins a sequence"),
              1);
    // No frame runs after this call, so the refusal comes from SetSpeedBased itself and does not
    // wait for the start.
    Tweens::PunchScale(&t, glm::vec3(1.0f), 1.0f).SetSpeedBased();
    EXPECT_TRUE(log.ContainsSubstring(LogLevel::Error, "cannot be speed-based"));
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

using TweenCarryTest = TweenTest;

// Moves of `length` seconds each, chained by their completions; the count of those ended.
struct Chain {
    Transform* target = nullptr;
    float length = 0.0f;
    bool carry = true;
    int ended = 0;
    // Moves still to be made.
    int links = 0;

    // Makes one move and leaves the next to its completion, so at most one link runs at a time.
    // The completion holds a pointer to this Chain, which therefore has to outlive its running
    // tween.
    void Next() {
        if (links-- <= 0) return;
        // The completion runs with the target already at the end of the last move, so the links
        // add up to one unit each.
        const glm::vec3 to = target->Position() + glm::vec3(1.0f, 0.0f, 0.0f);
        Tween t = Tweens::Move(target, to, length).SetEase(Ease::Linear).OnComplete([this] {
            ++ended;
            Next();
        });
        if (carry) t.CarryOver();
    }
};

// Carried, four links of 0.09 s need 0.36 s and fit into 11 frames (0.367 s). Not carried, each
// link is rounded up to 3 whole frames, which takes 12. With 0.01 s, one frame of 0.033 s holds
// three carried links, and the fourth ends in the second frame.
TEST_F(TweenCarryTest, ALinkMadeByACompletionStartsWithTheFramesSpareTime) {
    struct Case {
        float length;
        bool carry;
        int frames;
        int ended;
    };
    // A frame is 1/30 s; four links of 0.09 s (2.7 frames each) or of 0.01 s.
    const Case cases[] = {
        {0.09f, true, 11, 4},
        {0.09f, false, 11, 3},
        {0.09f, false, 12, 4},
        {0.01f, true, 1, 3},
        {0.01f, true, 2, 4},
        {0.01f, false, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.length) + (c.carry ? " carried, " : " not carried, ") + std::to_string(c.frames) + " frames");
        // A case may stop with a link still under way, whose completion points at a Chain that is
        // gone. It has to be dropped before another frame runs.
        tweens.KillAll();
        Transform& t = MakeTransform();
        Chain chain{&t, c.length, c.carry, 0, 4};
        chain.Next();
        Frames(c.frames);
        EXPECT_EQ(chain.ended, c.ended);
    }
}

// There is no spare time to take over when a tween is made between frames, so 0.1 s still lasts
// the full 3 frames.
TEST_F(TweenCarryTest, OutsideACompletionCarryOverChangesNothing) {
    Transform& t = MakeTransform();
    Tween plain = Tweens::Move(&t, {1.0f, 0.0f, 0.0f}, 0.1f).CarryOver();
    Frames(2);
    EXPECT_TRUE(plain.IsActive());
    Frame();
    EXPECT_FALSE(plain.IsActive());
}

// Each completion makes another tween of no length, and spare time is never used up by them. The
// cap kMaxCarriedPerStep is what lets the frame return.
TEST_F(TweenCarryTest, AChainOfMovesThatTakeNoTimeStillEndsTheFrame) {
    Transform& t = MakeTransform();
    int ended = 0;
    // A named std::function lets the lambda call itself through its reference to next.
    std::function<void()> next = [&] {
        Tweens::Move(&t, t.Position(), 0.0f).CarryOver().OnComplete([&] {
            ++ended;
            next();
        });
    };
    // This first move is not counted in ended. It finishes inside the frame and leaves about 0.023
    // s for the chain.
    Tweens::Move(&t, {1.0f, 0.0f, 0.0f}, 0.01f).OnComplete(next);
    Frame();
    EXPECT_EQ(ended, TweenManager::kMaxCarriedPerStep);
    Frame();
    EXPECT_GT(ended, TweenManager::kMaxCarriedPerStep) << "the rest go on next frame";
    // The chain has no end of its own, and its completions refer to locals of this test, so it is
    // stopped before they go out of scope.
    tweens.KillAll();
}

}  // namespace
}  // namespace engine
