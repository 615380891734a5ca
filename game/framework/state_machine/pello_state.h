// One state of a state machine: its number and the callbacks for entering, staying and leaving.
#pragma once

#include <functional>
#include <memory>
#include <type_traits>

namespace Pello::StateMachine {

using StateAction = std::function<void()>;

class PelloState {
public:
    explicit PelloState(int stateNo) : StateNo(stateNo) {}

    template <class E>
        requires std::is_enum_v<E>
    static std::shared_ptr<PelloState> CreateState(E state) {
        return std::make_shared<PelloState>(static_cast<int>(state));
    }

    template <class E>
        requires std::is_enum_v<E>
    bool IsStateEqual(E state) const {
        return static_cast<int>(state) == StateNo;
    }

    PelloState& OnStart(StateAction startAction);
    PelloState& OnUpdate(StateAction updateAction);
    PelloState& OnEnd(StateAction endAction);
    // Each runs its callback when one is set, and says whether it did.
    bool RunStart();
    bool RunUpdate();
    bool RunEnd();

    bool isRunOnFixedUpdate = false;
    int StateNo = 0;
    StateAction onStartAction;
    StateAction onUpdateAction;
    StateAction onEndAction;
    bool isStart = false;
    bool isUpdate = false;
    bool isEnd = false;
};

}  // namespace Pello::StateMachine
