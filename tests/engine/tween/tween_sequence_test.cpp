// Sequences: appended, joined and inserted steps, intervals, callbacks, loops and refusals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/math3d.h"
#include "tween_fixture.h"

namespace engine {
namespace {

using TweenSequenceTest = TweenTest;

// Builds sequences and checks where each step falls on the shared timeline. Append puts a step
// after the current end, Join starts it together with the step before, and Insert places it at a
// given time. The tests first check the total duration, then play frames, mostly of 0.05 s, and
// compare values or recorded events at known times. Steps can be added only until the sequence
// starts, and from then on they are played and ended through it.
glm::quat AboutZ(float degrees) {
    return Euler({0.0f, 0.0f, degrees});
}

// The reminder wiggle: tilt to 30, swing to -30, then grow back to full size over 1 s while
// straightening in the first 0.1 s of that, forever.
TweenSequence Reminder(Transform& t) {
    TweenSequence s = Tweens::Sequence();
    // The joined rotation starts with the scale step at 0.3 s, not after it. The loops are set on
    // the sequence as a whole, because a step that looped forever would be refused.
    s.Append(Tweens::LocalRotate(&t, {0.0f, 0.0f, 30.0f}, 0.1f).SetEase(Ease::Linear))
        .Append(Tweens::LocalRotate(&t, {0.0f, 0.0f, -30.0f}, 0.2f).SetEase(Ease::Linear))
        .Append(Tweens::Scale(&t, 1.0f, 1.0f).SetEase(Ease::Linear))
        .Join(Tweens::LocalRotate(&t, {0.0f, 0.0f, 0.0f}, 0.1f).SetEase(Ease::Linear));
    s.SetLoops(-1);
    return s;
}

TEST_F(TweenSequenceTest, ReminderPlaysItsStepsWithTheJoinedOneAndLoopsForever) {
    Transform& t = MakeTransform();
    t.SetLocalScale(glm::vec3(0.5f));
    TweenSequence reminder = Reminder(t);
    // The length is 0.1 + 0.2 + 1.0; the joined 0.1 s runs inside the last second and adds
    // nothing.
    EXPECT_FLOAT_EQ(reminder.Duration(), 1.3f);

    struct Check {
        int frames;  // of 0.05 s, from the start
        float degrees;
        float scale;
    };
    // Frame 7 is at 0.35 s, 0.05 s into the third step: the tilt is half way from -30 to 0 and the
    // scale is 0.5 + 0.5 * 0.05 = 0.525. Frame 33 is at 1.65 s, which is 0.35 s into the second
    // loop, so it matches frame 7.
    const Check checks[] = {
        {1, 15.0f, 0.5f},     // tilting
        {4, 0.0f, 0.5f},      // half way through the swing
        {7, -15.0f, 0.525f},  // straightening while growing
        {9, 0.0f, 0.575f},    // straight; still growing
        {25, 0.0f, 0.975f},   // near the end of the first loop
        {27, 15.0f, 0.5f},    // the second loop starts over from the first loop's start
        {33, -15.0f, 0.525f},
    };
    int done = 0;
    for (const Check& c : checks) {
        // Frame numbers in the table count from the start, so only the difference is played, and
        // the rows have to stay in rising order.
        Frames(c.frames - done, 0.05f);
        done = c.frames;
        SCOPED_TRACE("frame " + std::to_string(c.frames));
        EXPECT_TRUE(SameRotation(t.LocalRotation(), AboutZ(c.degrees), 1e-4f))
            << "z " << ToEuler(t.LocalRotation()).z;
        EXPECT_NEAR(t.LocalScale().x, c.scale, 1e-4f);
    }
    Frames(200, 0.05f);
    EXPECT_TRUE(reminder.IsActive());
    reminder.Kill();
    EXPECT_FALSE(reminder.IsActive());
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenSequenceTest, IntervalsInsertsAndCallbacksLandAtTheirTimes) {
    Transform& a = MakeTransform("a");
    Transform& b = MakeTransform("b");
    std::vector<std::string> events;
    TweenSequence s = Tweens::Sequence();
    s.AppendCallback([&] { events.push_back("begin"); })
        .Append(Tweens::MoveX(&a, 1.0f, 0.2f).OnComplete([&] { events.push_back("a done"); }))
        .AppendInterval(0.3f)
        .AppendCallback([&] { events.push_back("after pause"); })
        .Insert(0.1f, Tweens::MoveX(&b, 2.0f, 0.2f).SetDelay(0.1f).OnStart([&] {
            events.push_back("b starts");
        }));
    s.OnComplete([&] { events.push_back("sequence done"); });
    // The inserted move starts at 0.1 s, waits 0.1 s and runs 0.2 s. It ends at 0.4 s, inside the
    // 0.2 + 0.3 s already laid out, and does not lengthen the sequence.
    EXPECT_FLOAT_EQ(s.Duration(), 0.5f);

    Frame(0.05f);
    EXPECT_EQ(events, (std::vector<std::string>{"begin"}));
    // Both events fall at 0.2 s: the end of a's move, and b's start after its insert time plus its
    // delay.
    Frames(4, 0.05f);  // 0.25 s
    EXPECT_EQ(events, (std::vector<std::string>{"begin", "a done", "b starts"}));
    EXPECT_EQ(a.Position().x, 1.0f);
    Frames(4, 0.05f);  // 0.45 s
    EXPECT_EQ(b.Position().x, 2.0f);
    EXPECT_EQ(events.size(), 3u);
    // The last callback sits exactly at the end, 0.5 s, and must still run, ahead of the
    // sequence's own completion.
    Frame(0.05f);
    EXPECT_EQ(events, (std::vector<std::string>{"begin", "a done", "b starts", "after pause",
                                                "sequence done"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenSequenceTest, RefusesStepsThatHaveNoFixedPlaceOnTheTimeline) {
    LogCapture log;
    Transform& t = MakeTransform();
    Tween started = Tweens::MoveX(&t, 1.0f, 1.0f);
    // One step is enough for the tween to count as started, which is what makes the first Append
    // fail.
    Frame();
    TweenSequence s = Tweens::Sequence();
    s.Append(started)
        .Append(Tweens::MoveY(&t, 1.0f, 1.0f).SetLoops(-1))
        .Append(Tweens::MoveZ(&t, 1.0f, 2.0f).SetSpeedBased());
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "Tween not added to the sequence: it has already started"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Tween not added to the sequence: it loops forever"));
    EXPECT_TRUE(log.ContainsSubstring(LogLevel::Error, "a speed-based tween has no length"));
    // None of the three was taken, so the timeline is still empty.
    EXPECT_FLOAT_EQ(s.Duration(), 0.0f);

    Tween inner = Tweens::ScaleX(&t, 2.0f, 0.5f);
    s.Append(inner);
    // Once appended, the tween belongs to the sequence. Killing it alone is refused with an error
    // and leaves it active.
    inner.Kill();
    EXPECT_TRUE(log.ContainsSubstring(LogLevel::Error, "kill the sequence"));
    EXPECT_TRUE(inner.IsActive());
    // This starts the sequence, so the Append that follows comes too late.
    Frame();
    s.Append(Tweens::ScaleY(&t, 2.0f, 0.5f));
    EXPECT_TRUE(
        log.ContainsSubstring(LogLevel::Error, "A sequence takes steps only before it starts"));
}

TEST_F(TweenSequenceTest, NestedSequencePlaysAsOneStep) {
    Transform& t = MakeTransform();
    TweenSequence inner = Tweens::Sequence();
    inner.Append(Tweens::MoveX(&t, 1.0f, 0.1f)).Append(Tweens::MoveX(&t, 2.0f, 0.1f));
    TweenSequence outer = Tweens::Sequence();
    outer.Append(inner).Append(Tweens::MoveX(&t, 5.0f, 0.1f).SetEase(Ease::Linear));
    EXPECT_FLOAT_EQ(outer.Duration(), 0.3f);
    Frames(4, 0.05f);
    EXPECT_NEAR(t.Position().x, 2.0f, 1e-4f);
    // At 0.25 s the last step is half done. It starts from the 2 where the nested sequence left x,
    // giving 3.5; starting from the original 0 would give 2.5.
    Frame(0.05f);
    EXPECT_NEAR(t.Position().x, 3.5f, 1e-4f);
    Frame(0.05f);
    EXPECT_EQ(t.Position().x, 5.0f);
    EXPECT_FALSE(outer.IsActive());
    EXPECT_FALSE(inner.IsActive());
}

TEST_F(TweenSequenceTest, YoyoSequencePlaysItsStepsBackwards) {
    Transform& t = MakeTransform();
    int stepCompletions = 0;
    TweenSequence s = Tweens::Sequence();
    s.Append(Tweens::MoveX(&t, 1.0f, 0.1f).SetEase(Ease::Linear))
        .Append(Tweens::MoveX(&t, 2.0f, 0.1f).SetEase(Ease::Linear).OnComplete([&] {
            ++stepCompletions;
        }));
    s.SetLoops(2, LoopType::Yoyo);
    // At 0.15 s the second step is half way from 1 to 2. The forward pass ends at 0.2 s and the
    // way back at 0.4 s.
    Frames(3, 0.05f);
    EXPECT_NEAR(t.Position().x, 1.5f, 1e-4f);
    Frames(2, 0.05f);  // 0.25 s: half way back through the second step
    EXPECT_NEAR(t.Position().x, 1.5f, 1e-4f);
    Frame(0.05f);
    EXPECT_NEAR(t.Position().x, 1.0f, 1e-4f);
    // Now at 0.4 s, the end of the second loop, x is back at the value it had before the sequence
    // and not at the last step's end value.
    Frames(2, 0.05f);
    EXPECT_EQ(t.Position().x, 0.0f);
    EXPECT_FALSE(s.IsActive());
    // The step completes once on the way forward; playing it backwards does not run its callback
    // again.
    EXPECT_EQ(stepCompletions, 1);
}

TEST_F(TweenSequenceTest, KillWithCompleteFinishesAnUnstartedSequence) {
    Transform& t = MakeTransform();
    int callbacks = 0;
    TweenSequence s = Tweens::Sequence();
    s.Append(Tweens::MoveX(&t, 1.0f, 1.0f))
        .AppendCallback([&] { ++callbacks; })
        .Append(Tweens::MoveY(&t, 1.0f, 1.0f));
    s.OnComplete([&] { ++callbacks; });
    // No frame has been played, so completing must run the whole timeline at once: both moves
    // reach their ends, and the step callback and the sequence's completion each run once.
    s.Kill(true);
    EXPECT_EQ(t.Position(), glm::vec3(1.0f, 1.0f, 0.0f));
    EXPECT_EQ(callbacks, 2);
    EXPECT_FALSE(s.IsActive());
}

}  // namespace
}  // namespace engine
