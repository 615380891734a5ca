// Animator parameters, transitions, state time, crossfades and layers.
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

using namespace engine;

namespace {

// Drives an Animator by hand: a test builds a graph of parameters, states and transitions, puts it
// on a component, sets parameters and calls Advance with chosen seconds. No real clock is
// involved, so every phase and weight checked here can be worked out from those steps. A
// transition is taken before the step's time is added, and so the new state receives the whole
// step. Tests that expect errors open a LogCapture just before the calls it should hear.
AnimTransition Transition(std::string from, std::string to, std::vector<AnimCondition> conditions,
                          float duration = 0.0f) {
    AnimTransition t;
    t.from = std::move(from);
    t.to = std::move(to);
    t.conditions = std::move(conditions);
    t.duration = duration;
    return t;
}

class AnimatorTest : public ::testing::Test {
protected:
    // The object's name is part of the checks, as the logged errors quote "rig". The returned
    // reference lasts only as long as that object does.
    Animator& Make(std::shared_ptr<AnimatorGraph> graph) {
        Animator* a = GameObject::Create("rig")->AddComponent<Animator>();
        a->SetGraph(std::move(graph));
        return *a;
    }
    // There are no transitions yet; each test adds its own. "rest" lasts 2 s and "move" 0.5 s, so
    // a step of 0.1 s is 0.05 of a cycle in the first and 0.2 in the second.
    static std::shared_ptr<AnimatorGraph> TwoStates() {
        auto g = std::make_shared<AnimatorGraph>();
        g->AddTrigger("go").AddBool("run").AddFloat("speed");
        g->AddState({"rest", 2.0f, 1.0f, true, ""}).AddState({"move", 0.5f, 1.0f, true, ""});
        return g;
    }
    World world;
};

}  // namespace

TEST_F(AnimatorTest, StartsInTheDefaultStateWithDefaultValues) {
    auto g = std::make_shared<AnimatorGraph>();
    g->AddBool("on", true).AddFloat("f", 2.5f).AddTrigger("t");
    // The default is the second state added, so simply starting in the first one would fail.
    g->AddState({"a", 1.0f, 1.0f, true, ""}).AddState({"b", 1.0f, 1.0f, true, ""}).SetDefaultState("b");
    Animator& a = Make(g);
    EXPECT_EQ(a.CurrentStateName(), "b");
    EXPECT_TRUE(a.GetBool("on"));
    EXPECT_FLOAT_EQ(a.GetFloat("f"), 2.5f);
    EXPECT_FALSE(a.GetTrigger("t"));
    EXPECT_FLOAT_EQ(a.NormalizedTime(), 0.0f);
}

TEST_F(AnimatorTest, UnknownOrMistypedParametersAreLoggedAndChangeNothing) {
    Animator& a = Make(TwoStates());
    LogCapture log;
    a.SetTrigger("jump");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Animator on \"rig\": no trigger named \"jump\""));
    a.SetFloat("run", 3.0f);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Animator on \"rig\": \"run\" is a bool, not a float"));
    EXPECT_FALSE(a.GetBool("run"));
    EXPECT_FLOAT_EQ(a.GetFloat("nothing"), 0.0f);
    // The third line comes from reading "nothing": a failed read logs as well as returning 0.
    EXPECT_EQ(log.Lines().size(), 3u);
}

// Setting by index is setting by name without the look-up; a bad index changes nothing.
TEST_F(AnimatorTest, ParametersSetByIndexActAsThoseSetByName) {
    Animator& a = Make(TwoStates());
    const int go = a.ParameterId("go", AnimParameterKind::Trigger);
    const int run = a.ParameterId("run", AnimParameterKind::Bool);
    const int speed = a.ParameterId("speed", AnimParameterKind::Float);
    a.SetTriggerAt(go);
    a.SetBoolAt(run, true);
    a.SetFloatAt(speed, 0.25f);
    EXPECT_TRUE(a.GetTrigger("go"));
    EXPECT_TRUE(a.GetBool("run"));
    EXPECT_FLOAT_EQ(a.GetFloat("speed"), 0.25f);

    LogCapture log;
    EXPECT_EQ(a.ParameterId("speed", AnimParameterKind::Bool), -1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Animator on \"rig\": \"speed\" is a float, not a bool"));
    // -1 is what a failed ParameterId returns, and 3 is the first index past the three parameters.
    // The values written differ from the stored ones, so a stray write to "run" or "speed" would
    // show below.
    for (const int bad : {-1, 3, 1000}) {
        a.SetTriggerAt(bad);
        a.SetBoolAt(bad, false);
        a.SetFloatAt(bad, 9.0f);
    }
    EXPECT_TRUE(a.GetTrigger("go") && a.GetBool("run"));
    EXPECT_FLOAT_EQ(a.GetFloat("speed"), 0.25f);
    // The one line is from the mistyped ParameterId; the setters ignore a bad index silently.
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(AnimatorTest, WithoutAGraphEveryCallIsHarmless) {
    // Make would set a graph, so the component is added directly here.
    Animator* a = GameObject::Create("bare")->AddComponent<Animator>();
    LogCapture log;
    a->SetTrigger("walk");
    a->Advance(1.0f);
    EXPECT_TRUE(log.ContainsSubstring(LogLevel::Error, "\"bare\" has no graph (parameter \"walk\")"));
    EXPECT_TRUE(a->CurrentStateName().empty());
    EXPECT_TRUE(a->Pose().state.empty());
}

TEST_F(AnimatorTest, ATriggerWaitsUntilATransitionUsesItUp) {
    auto g = TwoStates();
    AnimTransition t = Transition("rest", "move", {AnimCondition::Trigger("go")});
    // Exit time is a share of the state's length: 0.5 of the 2 s "rest" is 1 s.
    t.exitTime = 0.5f;
    g->AddTransition(t);
    Animator& a = Make(g);
    a.SetTrigger("go");
    a.Advance(0.5f);  // a quarter of "rest": not yet at the exit time
    EXPECT_EQ(a.CurrentStateName(), "rest");
    EXPECT_TRUE(a.GetTrigger("go"));
    a.Advance(0.5f);
    // The step before brought "rest" to 0.5, but it tested the transition at its start, at 0.25. A
    // zero step tests it again at 0.5 without moving time on.
    a.Advance(0.0f);
    EXPECT_EQ(a.CurrentStateName(), "move");
    EXPECT_FALSE(a.GetTrigger("go"));
}

TEST_F(AnimatorTest, ResetTriggerCancelsAPendingTrigger) {
    auto g = TwoStates();
    g->AddTransition(Transition("rest", "move", {AnimCondition::Trigger("go")}));
    Animator& a = Make(g);
    a.SetTrigger("go");
    a.ResetTrigger("go");
    a.Advance(0.1f);
    EXPECT_EQ(a.CurrentStateName(), "rest");
}

TEST_F(AnimatorTest, BoolsAndFloatComparesDriveTransitionsBothWays) {
    auto g = TwoStates();
    // Conditions within one transition must all hold, while the two separate transitions back to
    // "rest" act as alternatives.
    g->AddTransition(Transition("rest", "move", {AnimCondition::If("run"), AnimCondition::Greater("speed", 0.1f)}));
    g->AddTransition(Transition("move", "rest", {AnimCondition::Less("speed", 0.1f)}));
    g->AddTransition(Transition("move", "rest", {AnimCondition::IfNot("run")}));
    Animator& a = Make(g);
    a.SetBool("run", true);
    a.Advance(0.1f);
    EXPECT_EQ(a.CurrentStateName(), "rest") << "speed 0 is not above 0.1";
    a.SetFloat("speed", 1.0f);
    a.Advance(0.1f);
    EXPECT_EQ(a.CurrentStateName(), "move");
    // "speed" is still 1, which keeps the Less transition shut, so IfNot alone leads back.
    a.SetBool("run", false);
    a.Advance(0.1f);
    EXPECT_EQ(a.CurrentStateName(), "rest");
}

TEST_F(AnimatorTest, StateTimeFollowsLengthAndSpeedsAndWraps) {
    auto g = TwoStates();
    // One second long, played at speed 2 and not looped.
    g->AddState({"once", 1.0f, 2.0f, false, ""});
    g->AddTransition(Transition("", "once", {AnimCondition::Trigger("go")}));
    Animator& a = Make(g);
    a.SetSpeed(2.0f);
    a.Advance(0.5f);  // "rest" is 2 s long at speed 1: half a cycle at double speed
    EXPECT_NEAR(a.Pose().phase, 0.5f, 1e-5f);
    // 1 s at double speed is 2 s, one more full cycle of "rest". Normalized time counts whole
    // cycles and goes from 0.5 to 1.5, while the phase wraps back to 0.5.
    a.Advance(1.0f);
    EXPECT_NEAR(a.NormalizedTime(), 1.5f, 1e-5f);
    EXPECT_NEAR(a.Pose().phase, 0.5f, 1e-5f);
    a.SetSpeed(1.0f);
    a.SetTrigger("go");
    a.Advance(0.25f);  // the one-shot runs at its own speed 2
    EXPECT_NEAR(a.Pose().phase, 0.5f, 1e-5f);
    // Adds 1 s x 2 = 2 cycles to the 0.5 already played. Normalized time runs on to 2.5 although
    // the phase stops at 1.
    a.Advance(1.0f);
    EXPECT_FLOAT_EQ(a.Pose().phase, 1.0f) << "a one-shot holds its last pose";
    EXPECT_NEAR(a.NormalizedTime(), 2.5f, 1e-5f);
}

TEST_F(AnimatorTest, ANegativeSpeedParameterPlaysBackwards) {
    auto g = std::make_shared<AnimatorGraph>();
    // The last field names the parameter that scales the state's speed.
    g->AddFloat("dir", -1.0f).AddState({"climb", 1.0f, 1.0f, true, "dir"});
    Animator& a = Make(g);
    a.Advance(0.25f);
    // Going back 0.25 from phase 0 wraps to 0.75, yet normalized time still grows, by the size of
    // the step.
    EXPECT_NEAR(a.Pose().phase, 0.75f, 1e-5f);
    EXPECT_NEAR(a.NormalizedTime(), 0.25f, 1e-5f);
    a.SetFloat("dir", 1.0f);
    // A change of direction keeps the phase: 0.75 + 0.5 = 1.25, which wraps to 0.25.
    a.Advance(0.5f);
    EXPECT_NEAR(a.Pose().phase, 0.25f, 1e-5f);
}

TEST_F(AnimatorTest, CrossfadeWeighsTheNewStateInOverTheTransitionDuration) {
    auto g = TwoStates();
    g->AddTransition(Transition("rest", "move", {AnimCondition::Trigger("go")}, 0.2f));
    Animator& a = Make(g);
    a.Advance(0.5f);
    a.SetTrigger("go");
    // Half of the 0.2 s fade gives weight 0.5. "rest" goes from 0.25 to 0.25 + 0.1 / 2 = 0.3, and
    // "move" from 0 to 0.1 / 0.5 = 0.2.
    a.Advance(0.1f);
    AnimPose pose = a.Pose();
    EXPECT_TRUE(a.IsInTransition());
    EXPECT_EQ(pose.state, "move");
    EXPECT_EQ(pose.previous, "rest");
    EXPECT_NEAR(pose.weight, 0.5f, 1e-5f);
    EXPECT_NEAR(pose.previousPhase, 0.3f, 1e-5f) << "the old state keeps playing while it fades";
    EXPECT_NEAR(pose.phase, 0.2f, 1e-5f);
    a.Advance(0.1f);
    EXPECT_FALSE(a.IsInTransition());
    EXPECT_TRUE(a.Pose().previous.empty());
    EXPECT_FLOAT_EQ(a.Pose().weight, 1.0f);
}

TEST_F(AnimatorTest, AnyStateTransitionIntoThePlayingStateOnlyUsesUpItsTrigger) {
    auto g = TwoStates();
    g->AddTrigger("again");
    g->AddTransition(Transition("", "move", {AnimCondition::Trigger("go")}));
    AnimTransition restart = Transition("", "move", {AnimCondition::Trigger("again")});
    restart.canTransitionToSelf = true;
    g->AddTransition(restart);
    Animator& a = Make(g);
    a.SetTrigger("go");
    // 0.25 s into the 0.5 s "move" is normalized time 0.5, the value that must survive the second
    // "go".
    a.Advance(0.25f);
    a.SetTrigger("go");
    // The trigger is spent even though the state plays on; left set, it could fire a transition
    // much later. The zero step keeps the time comparable.
    a.Advance(0.0f);
    EXPECT_FALSE(a.GetTrigger("go"));
    EXPECT_NEAR(a.NormalizedTime(), 0.5f, 1e-5f) << "not restarted";
    a.SetTrigger("again");
    a.Advance(0.0f);
    EXPECT_FLOAT_EQ(a.NormalizedTime(), 0.0f) << "restarted";
}

TEST_F(AnimatorTest, LayersFadeWithTheirBool) {
    auto g = TwoStates();
    // The layer follows the bool "carry" and takes 0.2 s for a full fade, so 0.1 s moves its
    // weight by 0.5.
    g->AddBool("carry").AddLayer({"carry", "carry", 0.2f});
    Animator& a = Make(g);
    a.SetBool("carry", true);
    a.Advance(0.1f);
    EXPECT_NEAR(a.LayerWeight("carry"), 0.5f, 1e-5f);
    // Far more than the remaining 0.1 s of fade, to show that the weight stops at 1.
    a.Advance(0.5f);
    EXPECT_FLOAT_EQ(a.LayerWeight("carry"), 1.0f);
    a.SetBool("carry", false);
    // 0.05 / 0.2 = 0.25 is taken off: fading out starts from the present weight at the same rate.
    a.Advance(0.05f);
    EXPECT_NEAR(a.LayerWeight("carry"), 0.75f, 1e-5f);
    LogCapture log;
    EXPECT_FLOAT_EQ(a.LayerWeight("wave"), 0.0f);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Animator on \"rig\": no layer named \"wave\""));
}
