// Stepping sequences, selectors and leaves, and the outline the tree logs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "game/framework/behaviour_tree/pello_behaviour_tree.h"
#include "game/framework/behaviour_tree/pello_selector.h"

using namespace Pello::BehaviourTree;
using Status = PelloNode::Status;

namespace {

// A leaf callback that answers from a script and counts its calls.
struct ScriptedLeaf {
    // Must hold at least one answer, because Tick takes the call count modulo its size.
    std::vector<Status> answers;
    int calls = 0;
    // The returned callback captures this rather than a copy, so the counts stay readable from the
    // test. The ScriptedLeaf must therefore outlive every node that can still call it and must not
    // be moved, which is why the tests declare it before the tree.
    PelloLeaf::Tick Tick() {
        // The script repeats once used up: with three answers the fourth call gets the first one
        // again.
        return [this] { return answers[static_cast<size_t>(calls++) % answers.size()]; };
    }
};

}  // namespace

// A child's success only advances the index, so the first step reports Running although a has
// already succeeded. The second step runs b, the last child, which ends the sequence and puts the
// index back to 0.
TEST(PelloSequence, MovingToTheNextChildCostsAStep) {
    ScriptedLeaf a{{Status::Success}}, b{{Status::Success}};
    auto sequence = PelloSequence::CreateSequence("seq");
    // CreateLeaf returns the composite it was called on, so chained calls add siblings, not a
    // nested chain.
    sequence->CreateLeaf("a", a.Tick())->CreateLeaf("b", b.Tick());
    EXPECT_EQ(sequence->Process(), Status::Running);
    EXPECT_EQ(sequence->Process(), Status::Success);
    EXPECT_EQ(sequence->currentChild, 0);
    EXPECT_EQ(a.calls, 1);
    EXPECT_EQ(b.calls, 1);
}

// A failure does not rewind the sequence. The steps run a, b, b, b, so a is called once while b
// works through its three answers.
TEST(PelloSequence, FailureKeepsThePositionSoTheSameChildIsRetried) {
    ScriptedLeaf a{{Status::Success}}, b{{Status::Failure, Status::Running, Status::Success}};
    auto sequence = PelloSequence::CreateSequence("seq");
    sequence->CreateLeaf("a", a.Tick())->CreateLeaf("b", b.Tick());
    const Status expected[] = {Status::Running, Status::Failure, Status::Running, Status::Success};
    for (Status e : expected) EXPECT_EQ(sequence->Process(), e);
    EXPECT_EQ(a.calls, 1);
    EXPECT_EQ(b.calls, 3);
}

// Only the last child's failure is reported as Failure; the earlier ones look like Running to the
// caller. The fourth step calls a again, which gives it two calls against one for c.
TEST(PelloSelector, EachFailingChildCostsAStepThenItStartsOver) {
    ScriptedLeaf a{{Status::Failure}}, b{{Status::Failure}}, c{{Status::Failure}};
    auto selector = PelloSelector::CreateSelector("sel");
    selector->CreateLeaf("a", a.Tick())->CreateLeaf("b", b.Tick())->CreateLeaf("c", c.Tick());
    EXPECT_EQ(selector->Process(), Status::Running);
    EXPECT_EQ(selector->Process(), Status::Running);
    EXPECT_EQ(selector->Process(), Status::Failure);
    EXPECT_EQ(selector->currentChild, 0);
    EXPECT_EQ(selector->Process(), Status::Running);
    EXPECT_EQ(a.calls, 2);
    EXPECT_EQ(c.calls, 1);
}

// A Running child holds the index at 1, so the next step asks b again without retrying a. Success
// resets the index even though the selector did not fail.
TEST(PelloSelector, RunningWaitsAndSuccessStartsOver) {
    ScriptedLeaf a{{Status::Failure}}, b{{Status::Running, Status::Success}};
    auto selector = PelloSelector::CreateSelector("sel");
    selector->CreateLeaf("a", a.Tick())->CreateLeaf("b", b.Tick());
    EXPECT_EQ(selector->Process(), Status::Running);
    EXPECT_EQ(selector->Process(), Status::Running);
    EXPECT_EQ(selector->currentChild, 1);
    EXPECT_EQ(selector->Process(), Status::Success);
    EXPECT_EQ(selector->currentChild, 0);
}

TEST(PelloLeaf, WithoutCallbackItFails) {
    EXPECT_EQ(PelloLeaf::CreateLeaf("empty", nullptr)->Process(), Status::Failure);
    EXPECT_EQ(PelloLeaf::CreateLeaf("ok", [] { return Status::Success; })->Process(),
              Status::Success);
}

// The one-leaf sequence succeeds and resets on each step, so three steps call a three times. The
// second child answers Failure, so a tree that moved on to it would show up in the returned
// status.
TEST(PelloBehaviourTree, StepsItsFirstChildAndNeverMovesOn) {
    ScriptedLeaf a{{Status::Success}};
    auto tree = PelloBehaviourTree::CreateTree("Tree");
    tree->CreateSequence("only")->CreateLeaf("a", a.Tick());
    tree->AddChild(PelloLeaf::CreateLeaf("never", [] { return Status::Failure; }));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(tree->Process(), Status::Success);
    EXPECT_EQ(tree->currentChild, 0);
    EXPECT_EQ(a.calls, 3);
}

TEST(PelloBehaviourTree, InitLogsTheOutlineOnceDepthFirst) {
    auto tree = PelloBehaviourTree::CreateTree("Tree");
    PelloSequence* steal = tree->CreateSequence("Steal Something");
    // Unlike CreateLeaf, CreateSequence and CreateSelector return the new node, so these two
    // leaves land under the selector, one dash deeper than the leaves added to steal.
    steal->CreateSelector("Open Door")
        ->CreateLeaf("Go To FrontDoor", nullptr)
        ->CreateLeaf("Go To BackDoor", nullptr);
    steal->CreateLeaf("Go To Diamond", nullptr)->CreateLeaf("Go To Van", nullptr);

    engine::LogCapture log;
    tree->Init();
    // The whole outline is one log entry with embedded newlines. This has to be an ASSERT, since
    // the next lines index entry 0.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Info);
    EXPECT_EQ(log.Lines()[0].text,
              "Tree\n-Steal Something\n--Open Door\n---Go To FrontDoor\n---Go To BackDoor\n"
              "--Go To Diamond\n--Go To Van\n");
}

// The three kinds of composite share one message, and giving them the same name lets a single
// count of 3 cover them all.
TEST(PelloNode, AnEmptyCompositeFailsWithAnErrorInsteadOfReadingPastItsList) {
    engine::LogCapture log;
    EXPECT_EQ(PelloSequence::CreateSequence("bare")->Process(), Status::Failure);
    EXPECT_EQ(PelloSelector::CreateSelector("bare")->Process(), Status::Failure);
    EXPECT_EQ(PelloBehaviourTree::CreateTree("bare")->Process(), Status::Failure);
    EXPECT_EQ(log.Count(engine::LogLevel::Error,
                        "Behaviour tree node \"bare\" has no child 0 to process"),
              3);
}
