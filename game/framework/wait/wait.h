// One requested wait: its timing, callbacks, steps, repetition and singular id, with chained setters.
#pragma once

#include <functional>
#include <memory>

namespace Pello::WaitSystem {

class PelloWait;

using WaitAction = std::function<void()>;
using WaitUpdateAction = std::function<void(float)>;

// Records are shared: the service holds every live one, and callers may keep theirs after it ends.
class Wait : public std::enable_shared_from_this<Wait> {
public:
    Wait(float duration, WaitUpdateAction onUpdateAction);
    virtual ~Wait() = default;
    Wait(const Wait&) = delete;
    Wait& operator=(const Wait&) = delete;

    static std::shared_ptr<Wait> CreateWait(float duration, WaitUpdateAction onUpdate);
    static std::shared_ptr<Wait> JustWait(float duration);
    // Steps fall at 0, duration / (step - 1), ... duration, both ends included; a single step
    // falls at the end, and no steps (step < 1) leave the wait without any.
    static std::shared_ptr<Wait> JustWait(float duration, int step);

    std::shared_ptr<Wait> OnComplete(WaitAction onComplateAction);
    std::shared_ptr<Wait> OnStepPlay(WaitAction playStepAction);
    std::shared_ptr<Wait> OnPlay(WaitAction playAction);
    std::shared_ptr<Wait> OnStart(WaitAction startAction);
    // n >= 1 runs n cycles in all; 0 and -1 run without end.
    std::shared_ptr<Wait> SetRepeat(int repeatCount);
    // A wait asking for an id another live wait holds is cancelled at once.
    std::shared_ptr<Wait> MakeSingular(int id);
    std::shared_ptr<Wait> RunOnFixedUpdate();
    std::shared_ptr<Wait> Play();
    std::shared_ptr<Wait> Pause();
    virtual std::shared_ptr<Wait> Reset();

    int ID = 0;
    bool IsSequence = false;
    bool IsSequencePart = false;
    float Duration = 0.0f;
    float DurationLeft = 0.0f;
    WaitUpdateAction OnUpdateAction;
    WaitAction OnEndAction;
    WaitAction OnStepPlayAction;
    WaitAction OnPlayAction;
    WaitAction OnStartAction;
    bool IsActive = true;
    bool IsCanceled = false;
    bool IsFixedUpdate = false;
    bool IsUseStep = false;
    float DoStep = 0.0f;
    float CurrentStep = 0.0f;
    int StepCount = 0;
    bool IsRepeat = false;
    int RepeatsLeft = 0;
    bool IsOnPlay = false;
    int SingularID = 0;
    bool IsSingular = false;
    bool IsOnStart = false;

private:
    friend class PelloWait;

    // Gives the id back at most once, so a later holder of the same id keeps it.
    void ReleaseSingular();

    bool retiring_ = false;
};

}  // namespace Pello::WaitSystem
