// The machine's switching rule, Init, states without callbacks and the mixed frame/fixed machine.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "game/framework/state_machine/pello_state_machine.h"

using Pello::StateMachine::PelloState;
using Pello::StateMachine::PelloStateMachine;

namespace {

// Every test drives a machine whose callbacks only append a text to one shared list, so the order
// of starts, updates and ends can be compared as plain strings. The enum value of a state is also
// its index in machine.states, which is why the tests reach Walk as states[1]. A test first calls
// Init, drops the recorded start with Take, asks for changes with ChangeState and then runs the
// machine. ChangeState records nothing by itself; callbacks run in the next run.
enum class States { Idle, Walk, Carry };

class StateMachineTest : public ::testing::Test {
protected:
    // States are created in enum order because position and number must agree: creating Carry
    // first in an empty machine throws, as StateNumbersWithoutAStateAreRefused shows.
    void SetUp() override {
        for (States s : {States::Idle, States::Walk, States::Carry}) {
            const std::string name = Name(s);
            machine.CreatePelloState(s, Note("start " + name), Note("update " + name),
                                     Note("end " + name));
        }
    }
    static std::string Name(States s) {
        static const char* names[] = {"Idle", "Walk", "Carry"};
        return names[PelloStateMachine::ConvertToInt(s)];
    }
    Pello::StateMachine::StateAction Note(std::string what) {
        return [this, what] { calls.push_back(what); };
    }
    // Reading also empties the list, so each expectation sees just the calls made since the
    // previous Take.
    std::vector<std::string> Take() { return std::exchange(calls, {}); }

    PelloStateMachine machine = PelloStateMachine::CreateStateMachine(3);
    std::vector<std::string> calls;
};

using Calls = std::vector<std::string>;

TEST_F(StateMachineTest, InitRunsOnlyTheStartOfTheStartStateAndOnlyOnce) {
    machine.Init(States::Walk);
    EXPECT_EQ(Take(), Calls{"start Walk"});
    machine.Init(States::Carry);
    EXPECT_TRUE(Take().empty());
    machine.RunMachine();
    EXPECT_EQ(Take(), Calls{"update Walk"});
}

TEST_F(StateMachineTest, ASwitchRunsEndOfOldStartOfNewThenUpdateOfNewInOneRun) {
    machine.Init(States::Idle);
    Take();
    machine.ChangeState(States::Walk);
    EXPECT_TRUE(Take().empty());
    machine.RunMachine();
    EXPECT_EQ(Take(), (Calls{"end Idle", "start Walk", "update Walk"}));
    machine.RunMachine();
    EXPECT_EQ(Take(), Calls{"update Walk"});
}

TEST_F(StateMachineTest, ChangesThatEndWhereTheyBeganSwitchNothing) {
    machine.Init(States::Idle);
    Take();
    machine.ChangeState(States::Idle);
    machine.RunMachine();
    EXPECT_EQ(Take(), Calls{"update Idle"});
    machine.ChangeState(States::Walk);
    machine.ChangeState(States::Idle);
    machine.RunMachine();
    EXPECT_EQ(Take(), Calls{"update Idle"});
}

// The first run ends Idle and starts Walk, whose callback asks for Carry. The update of that same
// run already goes to Carry, while Walk's end and Carry's start wait for the second run.
TEST_F(StateMachineTest, AChangeAskedByAStartCallbackIsCarriedOutOnTheNextRun) {
    machine.states[1]->OnStart([this] {
        calls.push_back("start Walk");
        machine.ChangeState(States::Carry);
    });
    machine.Init(States::Idle);
    Take();
    machine.ChangeState(States::Walk);
    machine.RunMachine();
    EXPECT_EQ(Take(), (Calls{"end Idle", "start Walk", "update Carry"}));
    machine.RunMachine();
    EXPECT_EQ(Take(), (Calls{"end Walk", "start Carry", "update Carry"}));
}

TEST_F(StateMachineTest, AStateWithoutCallbacksIsEnteredSteppedAndLeftSilently) {
    PelloStateMachine bare = PelloStateMachine::CreateStateMachine(2);
    auto idle = bare.CreatePelloState(States::Idle);
    auto walk = bare.CreatePelloState(States::Walk);
    bare.Init(States::Idle);
    bare.ChangeState(States::Walk);
    bare.RunMachine();
    bare.RunMachine();
    EXPECT_FALSE(walk->RunStart());
    EXPECT_FALSE(walk->RunUpdate());
    EXPECT_FALSE(idle->RunEnd());
    // The fixture's Idle has an end callback, so RunEnd returns true here; the bare states return
    // false because there was nothing to call.
    EXPECT_TRUE(machine.states[0]->RunEnd());
    EXPECT_TRUE(walk->IsStateEqual(States::Walk));
    EXPECT_FALSE(walk->IsStateEqual(States::Idle));
}

TEST_F(StateMachineTest, BeforeInitARunUpdatesStateZero) {
    machine.RunMachine();
    EXPECT_EQ(Take(), Calls{"update Idle"});
}

TEST_F(StateMachineTest, StateNumbersWithoutAStateAreRefused) {
    PelloStateMachine gaps = PelloStateMachine::CreateStateMachine(3);
    EXPECT_THROW(gaps.CreatePelloState(States::Carry), std::out_of_range);
    gaps.CreatePelloState(States::Idle);
    gaps.Init(States::Idle);
    // Asking for a number without a state does not throw yet; the run that tries to switch does.
    gaps.ChangeState(States::Walk);
    EXPECT_THROW(gaps.RunMachine(), std::out_of_range);
}

TEST_F(StateMachineTest, MixedMachineRunsEachStateOnItsOwnSide) {
    machine.states[1]->isRunOnFixedUpdate = true;
    machine.Init(States::Idle);
    Take();
    machine.RunMixedMachine(true);
    EXPECT_TRUE(Take().empty());
    machine.RunMixedMachine(false);
    EXPECT_EQ(Take(), Calls{"update Idle"});

    machine.ChangeState(States::Walk);
    machine.RunMixedMachine(false);
    // The switch is split over two calls. Idle ends on the frame side, but lastState stays 0 until
    // the fixed side starts Walk, since Walk runs only there.
    EXPECT_EQ(Take(), Calls{"end Idle"});
    EXPECT_EQ(machine.lastState, 0);
    machine.RunMixedMachine(true);
    EXPECT_EQ(Take(), (Calls{"start Walk", "update Walk"}));
    EXPECT_EQ(machine.lastState, 1);
    machine.RunMixedMachine(false);
    EXPECT_TRUE(Take().empty());
    machine.RunMixedMachine(true);
    EXPECT_EQ(Take(), Calls{"update Walk"});
}

}  // namespace
