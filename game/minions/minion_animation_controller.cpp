// Animator parameters per minion action; a minion without an animator plays nothing.
#include "game/minions/minion_animation_controller.h"

using Kind = engine::AnimParameterKind;

// Without a graph every call looks up, and so logs, as the named calls do.
int MinionAnimationController::Id(const engine::Animator& a, Parameter parameter) {
    static constexpr std::array<std::string_view, kParameterCount> kNames = {Walk, Climb, ClimbDir, Idle, Dance, Carry};
    static constexpr std::array<Kind, kParameterCount> kKinds = {Kind::Trigger, Kind::Trigger, Kind::Float,
                                                                 Kind::Trigger, Kind::Trigger, Kind::Bool};
    if (a.Graph() != idsGraph_ || !a.Graph()) {
        idsGraph_ = a.Graph();
        ids_.fill(kUnknown);
    }
    int& id = ids_[parameter];
    if (id == kUnknown) id = a.ParameterId(kNames[parameter], kKinds[parameter]);
    return id;
}

void MinionAnimationController::PlayWait() {
    if (engine::Animator* a = Get()) a->SetTriggerAt(Id(*a, kIdle));
}

void MinionAnimationController::PlayWalk() {
    if (engine::Animator* a = Get()) a->SetTriggerAt(Id(*a, kWalk));
}

// The direction is set before the trigger so the climb starts the right way round.
void MinionAnimationController::PlayClimbUp() {
    if (engine::Animator* a = Get()) {
        a->SetFloatAt(Id(*a, kClimbDir), 1.0f);
        a->SetTriggerAt(Id(*a, kClimb));
    }
}

void MinionAnimationController::PlayClimbDown() {
    if (engine::Animator* a = Get()) {
        a->SetFloatAt(Id(*a, kClimbDir), -1.0f);
        a->SetTriggerAt(Id(*a, kClimb));
    }
}

void MinionAnimationController::PlayDance() {
    if (engine::Animator* a = Get()) a->SetTriggerAt(Id(*a, kDance));
}

void MinionAnimationController::SetCarry(bool carrying) {
    if (engine::Animator* a = Get()) a->SetBoolAt(Id(*a, kCarry), carrying);
}
