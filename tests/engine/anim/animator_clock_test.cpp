// The animator runs on the frame's scaled clock, or on real time when asked, and takes parameters
// set anywhere in the frame before it advances.
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/anim/minion_animator_graph.h"
#include "engine/core/game_object.h"
#include "engine/runtime/runtime.h"
#include "engine/time/time.h"

using namespace engine;

namespace {

// Sets a trigger in its Update, as a behaviour on the same rig does.
class Walker : public Behaviour {
public:
    Animator* animator = nullptr;
    void Update() override { animator->SetTrigger("walk"); }
};

class AnimatorClock : public ::testing::Test {
protected:
    Animator& Make() {
        GameObject* go = GameObject::Create("rig");
        Animator* a = go->AddComponent<Animator>();
        a->SetGraph(MinionAnimatorGraph());
        return *a;
    }
    void TearDown() override { Time::SetTimeScale(1.0f); }
    Runtime runtime;
};

}  // namespace

TEST_F(AnimatorClock, FollowsTheTimeScaleUnlessUnscaled) {
    Animator& scaled = Make();
    Animator& unscaled = Make();
    unscaled.SetUnscaledTime(true);
    runtime.Frame(0.3);
    EXPECT_NEAR(scaled.NormalizedTime(), 0.15f, 1e-4f);  // idle lasts 2 s
    Time::SetTimeScale(0.0f);
    runtime.Frame(0.2);
    EXPECT_NEAR(scaled.NormalizedTime(), 0.15f, 1e-4f);
    EXPECT_NEAR(unscaled.NormalizedTime(), 0.25f, 1e-4f);
    Time::SetTimeScale(4.0f);
    runtime.Frame(0.1);
    EXPECT_NEAR(scaled.NormalizedTime(), 0.35f, 1e-4f);
}

TEST_F(AnimatorClock, ATriggerSetInUpdateSwitchesTheSameFrame) {
    Animator& a = Make();
    a.gameObject().AddComponent<Walker>()->animator = &a;
    runtime.Frame(1.0 / 30.0);
    EXPECT_EQ(a.CurrentStateName(), "walk");
}
