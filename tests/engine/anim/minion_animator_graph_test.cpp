// The worker rig's graph answers the five calls the minion makes, in any order.
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/anim/minion_animator_graph.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

using namespace engine;

namespace {

// Sends the graph from MinionAnimatorGraph the triggers, floats and bools that drive a minion, and
// checks which state and phase come out. SetUp builds a new animator for each test, so nothing set
// in one reaches the next. Each trigger is followed by an Advance, because that is where
// transitions are taken and triggers used up.
class MinionGraph : public ::testing::Test {
protected:
    void SetUp() override {
        animator = GameObject::Create("minion")->AddComponent<Animator>();
        animator->SetGraph(MinionAnimatorGraph());
    }
    // What the animation front does for a climb: direction first, then the trigger.
    void Climb(float dir) {
        // The float keeps its value between climbs, so a trigger on its own would repeat the last
        // direction.
        animator->SetFloat("climbDir", dir);
        animator->SetTrigger("climb");
    }
    World world;
    Animator* animator = nullptr;
};

}  // namespace

TEST_F(MinionGraph, EachTriggerLeadsToItsState) {
    EXPECT_EQ(animator->CurrentStateName(), "idle");
    // Triggers and states are matched by exact name: "Dance" has a capital, its state does not.
    const std::pair<const char*, const char*> cases[] = {
        {"walk", "walk"}, {"climb", "climb"}, {"Dance", "dance"}, {"idle", "idle"}, {"walk", "walk"}};
    for (const auto& [trigger, state] : cases) {
        animator->SetTrigger(trigger);
        animator->Advance(1.0f / 30.0f);
        EXPECT_EQ(animator->CurrentStateName(), state) << trigger;
        EXPECT_FALSE(animator->GetTrigger(trigger)) << trigger << " left set";
    }
}

TEST_F(MinionGraph, ClimbDownThenUpPlaysForwardAgain) {
    Climb(-1.0f);
    animator->Advance(0.2f);
    float down = animator->Pose().phase;
    // A forward climb would be at 0.25 after 0.2 s, as the end of this test shows.
    EXPECT_GT(down, 0.5f) << "down plays the climb backwards";
    // Leaving for "walk" makes the second climb enter its state afresh, with the phase counted
    // from 0.
    animator->SetTrigger("walk");
    animator->Advance(0.1f);
    Climb(1.0f);
    animator->Advance(0.2f);
    EXPECT_FLOAT_EQ(animator->GetFloat("climbDir"), 1.0f);
    EXPECT_EQ(animator->CurrentStateName(), "climb");
    EXPECT_NEAR(animator->Pose().phase, 0.25f, 1e-4f);
}

TEST_F(MinionGraph, RepeatedWalkLeavesNoStaleTriggerForLater) {
    animator->SetTrigger("walk");
    animator->Advance(0.1f);
    animator->SetTrigger("walk");  // a finish run starting while already walking
    animator->Advance(0.1f);
    animator->SetTrigger("Dance");
    animator->Advance(0.1f);
    // A "walk" still pending from the repeat would pull the minion out of the dance in this extra
    // step.
    animator->Advance(0.1f);
    EXPECT_EQ(animator->CurrentStateName(), "dance");
}

TEST_F(MinionGraph, CarryLayerFollowsTheCarryBool) {
    EXPECT_FLOAT_EQ(animator->LayerWeight("carry"), 0.0f);
    animator->SetBool("carry", true);
    animator->Advance(1.0f);
    EXPECT_FLOAT_EQ(animator->LayerWeight("carry"), 1.0f);
}
