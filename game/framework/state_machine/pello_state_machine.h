// A table-driven state machine over an enumeration: changes asked now take effect on the next run.
#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <vector>

#include "game/framework/state_machine/pello_state.h"

namespace Pello::StateMachine {

// The enumeration's members must be numbered 0, 1, 2 ... and their states created in that order;
// a state number with no state behind it throws std::out_of_range.
class PelloStateMachine {
public:
    // Room for as many states as the enumeration has members.
    static PelloStateMachine CreateStateMachine(std::size_t memberCount);

    template <class E>
        requires std::is_enum_v<E>
    static int ConvertToInt(E state) {
        return static_cast<int>(state);
    }

    template <class E>
        requires std::is_enum_v<E>
    std::shared_ptr<PelloState> CreatePelloState(E state) {
        auto created = PelloState::CreateState(state);
        AddPelloState(created);
        return created;
    }
    template <class E>
        requires std::is_enum_v<E>
    std::shared_ptr<PelloState> CreatePelloState(E state, StateAction startAction,
                                                 StateAction updateAction, StateAction endAction) {
        auto created = CreatePelloState(state);
        created->OnStart(std::move(startAction)).OnUpdate(std::move(updateAction)).OnEnd(std::move(endAction));
        return created;
    }
    // Inserted at the position of its number.
    void AddPelloState(std::shared_ptr<PelloState> state);

    // Enters the start state (its start callback, no update); only the first call counts.
    template <class E>
        requires std::is_enum_v<E>
    void Init(E startState) {
        InitNumber(ConvertToInt(startState));
    }
    template <class E>
        requires std::is_enum_v<E>
    void ChangeState(E targetState) {
        currentState = ConvertToInt(targetState);
    }

    // One step: the update of the state in force, or end of the old, start and update of the new.
    void RunMachine();
    // One step for a machine whose states are split between the frame and the fixed step.
    void RunMixedMachine(bool isFixed);

    std::vector<std::shared_ptr<PelloState>> states;
    int currentState = 0;
    int lastState = 0;
    bool isInitDone = false;

private:
    void InitNumber(int startState);
    PelloState& At(int stateNo) const;
};

}  // namespace Pello::StateMachine
