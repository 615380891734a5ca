// Stepping the machine: pending switches run end, start and update in one call.
#include "game/framework/state_machine/pello_state_machine.h"

#include <stdexcept>
#include <string>

namespace Pello::StateMachine {

// Runs a table of states in which a state's number is its index. A change request only writes
// currentState; a run notices that it differs from lastState and performs the switch. States are
// added first, then the start state is entered, then the run calls step the machine. Reserving
// room creates no states, so a number is valid only once its state has been added.
PelloStateMachine PelloStateMachine::CreateStateMachine(std::size_t memberCount) {
    PelloStateMachine machine;
    machine.states.reserve(memberCount);
    return machine;
}

void PelloStateMachine::AddPelloState(std::shared_ptr<PelloState> state) {
    if (!state) throw std::invalid_argument("AddPelloState: state is null");
    // A number equal to the current size appends; with two states present, 2 is accepted and 3
    // would leave a gap.
    if (state->StateNo < 0 || static_cast<std::size_t>(state->StateNo) > states.size()) {
        throw std::out_of_range("AddPelloState: state number " + std::to_string(state->StateNo) +
                                " skips states; " + std::to_string(states.size()) + " are created");
    }
    states.insert(states.begin() + state->StateNo, std::move(state));
}

PelloState& PelloStateMachine::At(int stateNo) const {
    if (stateNo < 0 || static_cast<std::size_t>(stateNo) >= states.size()) {
        throw std::out_of_range("PelloStateMachine: no state numbered " + std::to_string(stateNo) +
                                "; " + std::to_string(states.size()) + " are created");
    }
    return *states[static_cast<std::size_t>(stateNo)];
}

void PelloStateMachine::InitNumber(int startState) {
    if (isInitDone) return;
    // Both numbers are set before the callback, so a change it requests stays pending for the
    // first run.
    currentState = lastState = startState;
    At(startState).RunStart();
    isInitDone = true;
}

void PelloStateMachine::RunMachine() {
    if (currentState == lastState) {
        At(currentState).RunUpdate();
        return;
    }
    At(lastState).RunEnd();
    // Recorded after the end callback, which may still redirect the switch, and before the start
    // callback. If state 1's start asks for 2, lastState stays 1 and the next call ends 1 and
    // starts 2.
    lastState = currentState;
    At(lastState).RunStart();
    // The start callback may have asked for yet another state; its update runs now.
    At(currentState).RunUpdate();
}

void PelloStateMachine::RunMixedMachine(bool isFixed) {
    if (currentState == lastState) {
        if (At(currentState).isRunOnFixedUpdate == isFixed) At(currentState).RunUpdate();
        return;
    }
    if (At(lastState).isRunOnFixedUpdate == isFixed) At(lastState).RunEnd();
    // A new state belonging to the other step stays pending: lastState is left alone, so the call
    // with the opposite isFixed still sees the switch and starts it.
    if (At(currentState).isRunOnFixedUpdate != isFixed) return;
    At(currentState).RunStart();
    At(currentState).RunUpdate();
    lastState = currentState;
}

}  // namespace Pello::StateMachine
