// Advancing one wait or one sequence by a pass: start, time, steps, end and repetition.
#include <algorithm>

#include "engine/time/time.h"
#include "game/framework/wait/pello_wait.h"

namespace Pello::WaitSystem {
namespace {

// Called through a copy: a callback may replace or clear the very slot it was called from.
template <class F, class... Args>
void Call(const F& callback, Args... args) {
    if (!callback) return;
    F running = callback;
    running(args...);
}

}  // namespace

float PelloWait::TimeStep() {
    return IsUseTimeScale ? engine::Time::DeltaTime() : engine::Time::UnscaledDeltaTime();
}

void PelloWait::RunSequence(Sequence& sequence) {
    if (!sequence.IsActive) return;
    std::vector<std::shared_ptr<Wait>> group = sequence.CurrentGroup();
    if (group.empty()) {
        if (sequence.currentID >= sequence.lastID) {
            MarkDeleted(sequence);
            return;
        }
        sequence.currentID += 1;
        group = sequence.CurrentGroup();
    }
    for (const auto& part : group) Tick(*part, &sequence);
}

// A cancelled wait calls nothing more, even when cancelled by its own callback mid-tick.
void PelloWait::Tick(Wait& w, Sequence* sequence) {
    if (!w.IsActive) return;
    if (w.IsOnStart && w.Duration - w.DurationLeft < 0.001f) {
        Call(w.OnStartAction);
        if (w.IsCanceled) return;
    }
    w.DurationLeft -= TimeStep();
    if (w.IsUseStep) {
        FireSteps(w);
        if (w.IsCanceled) return;
    }
    if (w.DurationLeft <= 0.0f) {
        Call(w.OnEndAction);
        EndCycle(w, sequence);
        return;
    }
    if (w.IsOnPlay) {
        Call(w.OnPlayAction);
        if (w.IsCanceled) return;
    }
    Call(w.OnUpdateAction, w.DurationLeft);
}

void PelloWait::FireSteps(Wait& w) {
    const float elapsed = w.Duration - w.DurationLeft;
    // Steps count from the start, except a lone step, which waits for the end.
    const float nextStep = w.StepCount == 1 ? w.CurrentStep + 1.0f : w.CurrentStep;
    if (w.DoStep * nextStep > elapsed) return;
    if (w.DoStep >= StepTimeDefault) {
        w.CurrentStep += 1.0f;
        Call(w.OnStepPlayAction);
        return;
    }
    // Steps shorter than a display frame come in bursts of about one frame's worth.
    if (w.CurrentStep >= static_cast<float>(w.StepCount)) return;
    float sum = 0.0f;
    do {
        w.CurrentStep += 1.0f;
        Call(w.OnStepPlayAction);
        if (w.IsCanceled) return;
        sum += w.DoStep;
    } while (sum < w.DoStep + StepTimeDefault && w.CurrentStep < static_cast<float>(w.StepCount));
}

void PelloWait::EndCycle(Wait& w, Sequence* sequence) {
    if (w.IsRepeat && (w.RepeatsLeft > 0 || w.RepeatsLeft == -1)) {
        if (w.RepeatsLeft > 0) w.RepeatsLeft -= 1;
        w.DurationLeft = w.Duration;
        if (w.IsUseStep) w.CurrentStep = 0.0f;
        return;
    }
    if (sequence) {
        std::erase_if(sequence->sequencedWaits,
                      [&](const std::shared_ptr<Wait>& part) { return part.get() == &w; });
    }
    w.ReleaseSingular();
    MarkDeleted(w);
}

}  // namespace Pello::WaitSystem
