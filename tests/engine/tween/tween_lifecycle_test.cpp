// Callback order within a frame, tweens made during a frame, and targets that are destroyed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tween_fixture.h"

namespace engine {
namespace {

using TweenLifecycleTest = TweenTest;

// Follows tweens through their life: when start, update and completion callbacks run, when a tween
// made in the middle of a step first moves, and what happens once its target is gone. The tests
// count or record callbacks in locals captured by reference and compare them frame by frame.
// Losing the target ends a tween without further callbacks, whether it wrote to a transform or
// through a setter; a sequence only skips the steps concerned.
TEST_F(TweenLifecycleTest, CompletionsWithinAFrameRunInCreationOrder) {
    Transform& t = MakeTransform();
    std::vector<std::string> order;
    // Shorter durations made later: all end in the same frame, still in the order they were made.
    Tweens::MoveX(&t, 1.0f, 0.1f).OnComplete([&] { order.push_back("first"); });
    Tweens::MoveY(&t, 1.0f, 0.09f).OnComplete([&] { order.push_back("second"); });
    Tweens::Float(nullptr, 0.0f, 1.0f, 0.08f, [](float) {}).OnComplete([&] {
        order.push_back("third");
    });
    // Two frames are 0.067 s, short of even the 0.08 s tween; the third reaches 0.1 s and ends all
    // three together.
    Frames(2);
    EXPECT_TRUE(order.empty());
    Frame();
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "third"}));
}

TEST_F(TweenLifecycleTest, TweensMadeDuringTheStepStartNextFrame) {
    Transform& t = MakeTransform();
    int starts = 0;
    bool chainedDone = false;
    Tween chained;
    // A zero duration completes in its first step, so the callback makes the chained tween while
    // the manager is still advancing.
    Tweens::MoveX(&t, 1.0f, 0.0f).OnComplete([&] {
        chained = Tweens::MoveX(&t, 2.0f, 0.0f).OnStart([&] { ++starts; }).OnComplete([&] {
            chainedDone = true;
        });
    });
    Frame();
    EXPECT_EQ(t.Position().x, 1.0f);
    EXPECT_TRUE(chained.IsActive());
    // The chained tween is active but has not started. If it ran in the same step, x would already
    // be 2 and a chain of zero-length tweens could run on within one frame.
    EXPECT_EQ(starts, 0);
    Frame();
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(chainedDone);
    EXPECT_EQ(t.Position().x, 2.0f);
}

TEST_F(TweenLifecycleTest, StartUpdateAndCompleteCallbacksEachRunWhenDue) {
    Transform& t = MakeTransform();
    int starts = 0;
    int updates = 0;
    int completes = 0;
    Tweens::MoveX(&t, 1.0f, 0.1f)
        .SetDelay(0.1f)
        .OnStart([&] { ++starts; })
        .OnUpdate([&] { ++updates; })
        .OnComplete([&] { ++completes; });
    Frames(2);
    EXPECT_EQ(starts + updates + completes, 0);
    // The 0.1 s delay ends in frame 3, which steps at time 0; frames 4, 5 and 6 follow at 0.033,
    // 0.067 and 0.1 s, giving four updates with completion on the last.
    Frames(4);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(updates, 4) << "the frame the delay ends is the first step";
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenLifecycleTest, DestroyedTargetEndsTheTweenSilently) {
    GameObject* object = GameObject::Create("doomed");
    Transform& t = object->transform();
    int callbacks = 0;
    Tween move =
        Tweens::Move(&t, {5.0f, 0.0f, 0.0f}, 1.0f).OnUpdate([&] { ++callbacks; }).OnComplete([&] {
            ++callbacks;
        });
    Tween punch = Tweens::PunchScale(&t, glm::vec3(0.5f), 1.0f);
    Frames(3);
    const int before = callbacks;
    DestroyImmediate(object);
    // The handles are read after one more step, by which time the manager has met the lost target
    // and given up both tweens.
    Frame();
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(punch.IsActive());
    EXPECT_EQ(callbacks, before);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

// Deriving from Object is what lets a tween hold this as its target and notice its deletion,
// without a GameObject or transform.
struct Gauge : Object {
    float value = 0.0f;
};

TEST_F(TweenLifecycleTest, AccessorTweenOfADestroyedObjectNeverCallsItsSetter) {
    auto* gauge = new Gauge;
    int writes = 0;
    // The setter holds a plain pointer, which cannot tell that the gauge is gone. Calling it after
    // the delete would write to freed memory, so the tween has to check its target first.
    Tween tween = Tweens::Float(gauge, 0.0f, 1.0f, 1.0f, [&, gauge](float v) {
        ++writes;
        gauge->value = v;
    });
    Frame();
    const int before = writes;
    delete gauge;
    Frames(5);
    EXPECT_EQ(writes, before);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenLifecycleTest, SequenceSkipsTheStepsOfADestroyedTargetAndPlaysTheRest) {
    GameObject* doomed = GameObject::Create("doomed");
    Transform& survivor = MakeTransform("survivor");
    TweenSequence s = Tweens::Sequence();
    s.Append(Tweens::MoveX(&survivor, 1.0f, 0.1f))
        .Append(Tweens::MoveX(&doomed->transform(), 1.0f, 0.1f))
        .Append(Tweens::MoveY(&survivor, 1.0f, 0.1f));
    // The first step is half done and the doomed one has not begun when its target is destroyed.
    Frame(0.05f);
    DestroyImmediate(doomed);
    // With the frame above this makes 0.3 s, the full length of the three steps, so the last move
    // reaches its end.
    Frames(5, 0.05f);
    EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(survivor.Position(), glm::vec3(1.0f, 1.0f, 0.0f));
}

TEST_F(TweenLifecycleTest, TweenOnAnAlreadyEmptyHandleEndsAtOnce) {
    bool called = false;
    // An empty handle counts as a lost target. That differs from passing nullptr to Tweens::Float,
    // which makes a tween that runs without a target.
    Tween tween =
        Tweens::Move(Ref<Transform>(), glm::vec3(1.0f), 1.0f).OnStart([&] { called = true; });
    Frame();
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(called);
}

}  // namespace
}  // namespace engine
