// Setting and running a state's callbacks.
#include "game/framework/state_machine/pello_state.h"

namespace Pello::StateMachine {
namespace {

// Through a copy: a callback may replace the slot it was called from.
bool RunIfSet(bool isSet, const StateAction& action) {
    if (!isSet) return false;
    if (StateAction running = action) running();
    return true;
}

}  // namespace

PelloState& PelloState::OnStart(StateAction startAction) {
    onStartAction = std::move(startAction);
    isStart = true;
    return *this;
}

PelloState& PelloState::OnUpdate(StateAction updateAction) {
    onUpdateAction = std::move(updateAction);
    isUpdate = true;
    return *this;
}

PelloState& PelloState::OnEnd(StateAction endAction) {
    onEndAction = std::move(endAction);
    isEnd = true;
    return *this;
}

bool PelloState::RunStart() { return RunIfSet(isStart, onStartAction); }
bool PelloState::RunUpdate() { return RunIfSet(isUpdate, onUpdateAction); }
bool PelloState::RunEnd() { return RunIfSet(isEnd, onEndAction); }

}  // namespace Pello::StateMachine
