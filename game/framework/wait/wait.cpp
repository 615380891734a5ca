// Making waits, dressing them by chained setters, and clearing a retired record.
#include "game/framework/wait/wait.h"

#include <algorithm>

#include "engine/core/log.h"
#include "game/framework/wait/pello_wait.h"

namespace Pello::WaitSystem {

// Builds waits and sets their options through chained calls. The factories go through PelloWait,
// which puts the record on ActiveWaits, so a wait is already live while its setters run and the
// next pass reads the fields they left. Setters change the record in place and return
// shared_from_this(), so a Wait must be owned by a shared_ptr. When the service retires a record
// it calls Reset to clear it.
Wait::Wait(float duration, WaitUpdateAction onUpdateAction)
    : Duration(duration), DurationLeft(duration), OnUpdateAction(std::move(onUpdateAction)) {}

std::shared_ptr<Wait> Wait::CreateWait(float duration, WaitUpdateAction onUpdate) {
    return PelloWait::CreateWait(duration, std::move(onUpdate));
}

std::shared_ptr<Wait> Wait::JustWait(float duration) {
    return CreateWait(duration, [](float) {});
}

std::shared_ptr<Wait> Wait::JustWait(float duration, int step) {
    std::shared_ptr<Wait> wait = JustWait(duration);
    wait->IsUseStep = true;
    wait->CurrentStep = 0.0f;
    wait->StepCount = step;
    // A single step has no span to share out: it falls at the end.
    if (step > 1) {
        // Both ends count as steps, so there is one span fewer than steps: duration 2 with 5 steps
        // gives 2 / 4 = 0.5, falling at 0, 0.5, 1, 1.5 and 2.
        wait->DoStep = duration / static_cast<float>(step - 1);
    } else if (step == 1) {
        wait->DoStep = duration;
    }
    return wait;
}

std::shared_ptr<Wait> Wait::OnComplete(WaitAction onComplateAction) {
    OnEndAction = std::move(onComplateAction);
    return shared_from_this();
}

std::shared_ptr<Wait> Wait::OnStepPlay(WaitAction playStepAction) {
    // The step length must be known first, which JustWait(duration, step) sees to; otherwise the
    // action is dropped and only the log tells.
    if (DoStep > 0.0f) {
        OnStepPlayAction = std::move(playStepAction);
        IsUseStep = true;
    } else {
        engine::Log::Error("step sayısı belirlenmeli");
    }
    return shared_from_this();
}

std::shared_ptr<Wait> Wait::OnPlay(WaitAction playAction) {
    OnPlayAction = std::move(playAction);
    IsOnPlay = true;
    return shared_from_this();
}

std::shared_ptr<Wait> Wait::OnStart(WaitAction startAction) {
    OnStartAction = std::move(startAction);
    IsOnStart = true;
    return shared_from_this();
}

std::shared_ptr<Wait> Wait::SetRepeat(int repeatCount) {
    // The cycle already under way is counted here: 3 stores 2, and EndCycle restarts the wait at 2
    // and at 1, then ends it at 0. An argument of 0 becomes -1, the endless mark.
    RepeatsLeft = repeatCount == -1 ? -1 : repeatCount - 1;
    IsRepeat = true;
    return shared_from_this();
}

std::shared_ptr<Wait> Wait::MakeSingular(int id) {
    auto& held = PelloWait::SingularIDS;
    if (std::find(held.begin(), held.end(), id) != held.end()) {
        // IsSingular stays false on a refused wait, so retiring it cannot give back the id that
        // the other wait holds.
        IsActive = false;
        IsCanceled = true;
        return shared_from_this();
    }
    IsSingular = true;
    SingularID = id;
    held.push_back(id);
    return shared_from_this();
}

std::shared_ptr<Wait> Wait::RunOnFixedUpdate() {
    IsFixedUpdate = true;
    return shared_from_this();
}

std::shared_ptr<Wait> Wait::Play() {
    IsActive = true;
    return shared_from_this();
}

std::shared_ptr<Wait> Wait::Pause() {
    // DurationLeft is kept and Tick skips an inactive wait, so Play goes on from the same point.
    IsActive = false;
    return shared_from_this();
}

std::shared_ptr<Wait> Wait::Reset() {
    // A cancelled wait never reaches EndCycle, so its id is given back here.
    ReleaseSingular();
    OnStepPlayAction = nullptr;
    OnPlayAction = nullptr;
    OnStartAction = nullptr;
    OnUpdateAction = nullptr;
    OnEndAction = nullptr;
    IsActive = IsCanceled = IsFixedUpdate = IsUseStep = false;
    IsSequence = IsSequencePart = IsRepeat = IsOnPlay = false;
    DoStep = Duration = DurationLeft = CurrentStep = 0.0f;
    ID = RepeatsLeft = 0;
    return shared_from_this();
}

void Wait::ReleaseSingular() {
    if (!IsSingular) return;
    auto& held = PelloWait::SingularIDS;
    // The id may be gone already, since Setup empties SingularIDS.
    if (auto it = std::find(held.begin(), held.end(), SingularID); it != held.end()) held.erase(it);
    IsSingular = false;
}

}  // namespace Pello::WaitSystem
