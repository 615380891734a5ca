// Ending tweens early: by handle, id, target and all, with and without completing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tween_fixture.h"

namespace engine {
namespace {

using TweenKillTest = TweenTest;

// Ends tweens before their time and checks what is left behind: the values written so far, the
// callbacks that ran, the counts returned and the state of the handles. Each test makes tweens,
// usually steps a few frames, kills by one route, then often steps on past the original end to
// show that nothing more happens. A plain kill leaves the value where it is and runs no
// completion, while a kill with complete writes the end value and runs it.
TEST_F(TweenKillTest, KillByIdEndsOnlyThoseTweensWithoutCompleting) {
    Transform& a = MakeTransform("a");
    Transform& b = MakeTransform("b");
    std::vector<std::string> completed;
    Tweens::Scale(&a, 0.0f, 0.25f).SetId("SettingsPop").OnComplete([&] {
        completed.push_back("a");
    });
    Tweens::Scale(&b, 0.0f, 0.25f).SetId("SettingsPop").SetDelay(0.1f).OnComplete([&] {
        completed.push_back("b");
    });
    Tweens::MoveX(&a, 1.0f, 0.25f).SetId("other").OnComplete([&] { completed.push_back("other"); });
    // Three frames are 0.1 s: the scale of a is partway through its 0.25 s, while b has spent that
    // time on its delay and still has scale 1.
    Frames(3);
    const glm::vec3 midway = a.LocalScale();

    EXPECT_EQ(tweens.Kill("SettingsPop"), 2);
    // The ended tweens no longer answer to their id, so a repeated kill counts nothing.
    EXPECT_EQ(tweens.Kill("SettingsPop"), 0);
    // One second outlasts the 0.25 s tweens, so a wrongly surviving one would have completed by
    // now. The move on a shares its target with a killed tween but not its id, and so finishes.
    Frames(30);
    EXPECT_EQ(completed, (std::vector<std::string>{"other"}));
    EXPECT_EQ(a.LocalScale(), midway) << "left where it was";
    EXPECT_EQ(b.LocalScale(), glm::vec3(1.0f)) << "killed during its delay, never started";
}

TEST_F(TweenKillTest, KillWithCompleteJumpsToTheEndAndCompletes) {
    Transform& t = MakeTransform();
    int completions = 0;
    Tween tween = Tweens::MoveX(&t, 3.0f, 1.0f).SetId("x").OnComplete([&] { ++completions; });
    Tween looping = Tweens::ScaleY(&t, 2.0f, 1.0f).SetLoops(-1).OnComplete([&] { ++completions; });
    Frame();
    // Only the tween with the id is counted; the looping one on the same transform goes on.
    EXPECT_EQ(tweens.Kill("x", true), 1);
    EXPECT_EQ(t.Position().x, 3.0f);
    looping.Kill(true);
    EXPECT_EQ(t.LocalScale().y, 2.0f) << "an endless loop completes at the end of its current loop";
    EXPECT_EQ(completions, 2);
    EXPECT_FALSE(tween.IsActive() || looping.IsActive());
}

TEST_F(TweenKillTest, KillAllEndsEveryTweenWithoutCallbacks) {
    Transform& t = MakeTransform();
    int callbacks = 0;
    // Durations run from 0.5 s to 0.9 s, so none of these completes in the single frame played
    // before the kill.
    for (int i = 0; i < 5; ++i) {
        Tweens::MoveX(&t, 1.0f, 0.5f + 0.1f * i).OnComplete([&] { ++callbacks; }).OnUpdate([&] {
            ++callbacks;
        });
    }
    TweenSequence s = Tweens::Sequence();
    s.Append(Tweens::MoveY(&t, 1.0f, 1.0f)).SetLoops(-1);
    Frame();
    // The update callbacks have already run in the first frame, so the later check compares
    // against this count and not against 0.
    const int afterFirstFrame = callbacks;
    // Five moves and one sequence make 6. The move appended to the sequence is part of it and is
    // not counted separately.
    EXPECT_EQ(tweens.ActiveCount(), 6u);
    EXPECT_EQ(tweens.KillAll(), 6);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
    Frames(30);
    EXPECT_EQ(callbacks, afterFirstFrame);
}

TEST_F(TweenKillTest, KillAllCanCompleteEverything) {
    Transform& t = MakeTransform();
    std::vector<int> order;
    Tweens::MoveX(&t, 1.0f, 1.0f).OnComplete([&] { order.push_back(1); });
    // This one is still in its 3 s delay when killed, yet completing takes it straight to y = 2.
    Tweens::MoveY(&t, 2.0f, 5.0f).SetDelay(3.0f).OnComplete([&] { order.push_back(2); });
    EXPECT_EQ(tweens.KillAll(true), 2);
    // Completions run in the order the tweens were made, although the second had far longer to go.
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_EQ(t.Position(), glm::vec3(1.0f, 2.0f, 0.0f));
}

TEST_F(TweenKillTest, KillTargetEndsThatObjectsTweensAndSequencesHoldingThem) {
    Transform& walker = MakeTransform("walker");
    Transform& other = MakeTransform("other");
    bool completed = false;
    Tweens::BlendableMoveBy(&walker, {1.0f, 0.0f, 0.0f}, 1.0f).OnComplete([&] {
        completed = true;
    });
    Tweens::MoveY(&walker, 1.0f, 1.0f);
    TweenSequence s = Tweens::Sequence();
    // Only the second step acts on walker, but that is enough to end the whole sequence, including
    // the step on other.
    s.Append(Tweens::Scale(&other, 2.0f, 1.0f)).Append(Tweens::Scale(&walker, 2.0f, 1.0f));
    Tween survivor = Tweens::MoveX(&other, 1.0f, 1.0f);
    Frame();

    // The three are the blendable move, the MoveY and the sequence, which counts once.
    EXPECT_EQ(tweens.KillTarget(&walker), 3);
    EXPECT_EQ(tweens.KillTarget(nullptr), 0);
    EXPECT_FALSE(s.IsActive());
    EXPECT_TRUE(survivor.IsActive());
    Frames(40);
    EXPECT_FALSE(completed);
    EXPECT_EQ(other.Position().x, 1.0f);
}

TEST_F(TweenKillTest, HandlesReadInactiveOnceEndedAndKillingTwiceIsHarmless) {
    Transform& t = MakeTransform();
    Tween tween = Tweens::MoveX(&t, 1.0f, 0.1f);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_TRUE(tween.IsRunning());
    tween.Kill();
    tween.Kill();
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(tween.IsRunning());
    Frame();
    Tween next = Tweens::MoveX(&t, 1.0f, 0.1f);
    // A slot number alone cannot identify a tween: both handles name the same slot, and still the
    // old one must not report the new tween as its own.
    EXPECT_EQ(next.Key().slot, tween.Key().slot) << "the slot is reused";
    EXPECT_FALSE(tween.IsActive()) << "but the old handle still misses";
    EXPECT_FALSE(Tween().IsActive());
}

// Ended tweens leave their slots, and what those slots held, to the next tweens made.
TEST_F(TweenKillTest, ATweenInAFreedSlotKeepsNothingOfTheOneBefore) {
    Transform& old = MakeTransform("old");
    Transform& reused = MakeTransform("reused");
    Transform& fresh = MakeTransform("fresh");
    int oldCallbacks = 0;
    // The curve is 1 at both keys, so the first frame already puts old at x = 5. Were it left in
    // the slot, reused would jump to 1 at once while fresh moved gradually.
    Tweens::MoveX(&old, 5.0f, 1.0f)
        .SetId("old")
        .SetEase(AnimationCurve{{0.0f, 1.0f}, {1.0f, 1.0f}})
        .OnStart([&] { ++oldCallbacks; })
        .OnUpdate([&] { ++oldCallbacks; })
        .OnComplete([&] { ++oldCallbacks; });
    Frame();
    EXPECT_EQ(tweens.Kill("old"), 1);
    Frame();
    const int before = oldCallbacks;

    // The first takes the freed slot, the second a new one; both must move alike.
    Tweens::MoveX(&reused, 1.0f, 0.5f);
    Tweens::MoveX(&fresh, 1.0f, 0.5f);
    EXPECT_EQ(tweens.Kill("old"), 0) << "the id went with its tween";
    EXPECT_EQ(tweens.Kill(""), 0) << "an empty id names no tween";
    // Twenty frames, about 0.67 s, outlast the 0.5 s moves. Both run with the same settings over
    // the same frames, so exact equality is expected.
    for (int i = 0; i < 20; ++i) {
        Frame();
        EXPECT_EQ(reused.Position().x, fresh.Position().x) << "frame " << i << ": no leftover curve";
    }
    EXPECT_EQ(reused.Position().x, 1.0f);
    EXPECT_EQ(oldCallbacks, before) << "no leftover callbacks";
    EXPECT_EQ(old.Position().x, 5.0f) << "the killed tween's curve had jumped it to the end";
}

}  // namespace
}  // namespace engine
