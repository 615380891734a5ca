// The animation front: each action sets the worker rig's parameters, the climb direction first.
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "engine/anim/animator.h"
#include "engine/anim/minion_animator_graph.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "game/minions/minion_animation_controller.h"

namespace {

// Joins a real animator, running the minion graph, to the animation front on one object, then
// reads back what the front's calls did to it. A call only sets parameters; the state changes when
// Settle advances the animator. Tests therefore check parameters straight after a call and states
// after settling.
class MinionAnimation : public ::testing::Test {
protected:
    void SetUp() override {
        engine::GameObject* object = engine::GameObject::Create("Minion");
        animator = object->AddComponent<engine::Animator>();
        animator->SetGraph(engine::MinionAnimatorGraph());
        front = object->AddComponent<MinionAnimationController>();
        front->animator = animator;
    }
    // Half a second is enough for each transition tested here to finish.
    void Settle() { animator->Advance(0.5f); }

    engine::LogCapture logs;
    engine::Runtime runtime;
    engine::Animator* animator = nullptr;
    MinionAnimationController* front = nullptr;
};

TEST_F(MinionAnimation, AClimbDownThenUpLeavesTheDirectionUpWhenTheClimbFires) {
    front->PlayClimbDown();
    EXPECT_FLOAT_EQ(animator->GetFloat("climbDir"), -1.0f);
    Settle();
    EXPECT_TRUE(animator->IsInState("climb"));
    // Not settled on purpose: the trigger is still waiting while the direction already reads 1, so
    // the climb cannot start with the -1 left from going down.
    front->PlayClimbUp();
    EXPECT_FLOAT_EQ(animator->GetFloat("climbDir"), 1.0f);
    EXPECT_TRUE(animator->GetTrigger("climb"));
}

TEST_F(MinionAnimation, EachActionReachesItsState) {
    MinionAnimationController* f = front;
    // The actions run in turn on one animator, so each must be reachable from the state the one
    // before it left.
    const std::pair<std::function<void()>, const char*> actions[] = {
        {[f] { f->PlayWalk(); }, "walk"},
        {[f] { f->PlayDance(); }, "dance"},
        {[f] { f->PlayClimbUp(); }, "climb"},
        {[f] { f->PlayWait(); }, "idle"},
    };
    for (const auto& [action, state] : actions) {
        action();
        Settle();
        EXPECT_TRUE(animator->IsInState(state)) << state;
    }
    front->SetCarry(true);
    EXPECT_TRUE(animator->GetBool("carry"));
    EXPECT_TRUE(logs.Lines().empty()) << "every parameter is known to the rig's graph";
}

TEST_F(MinionAnimation, WithoutAnAnimatorNothingIsPlayed) {
    // Without an animator the calls must return quietly, with no crash and no line in the log.
    front->animator = nullptr;
    front->PlayWalk();
    front->PlayClimbDown();
    EXPECT_TRUE(logs.Lines().empty());
}

}  // namespace
