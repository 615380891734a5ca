// Animator parameters per minion action; a minion without an animator plays nothing.
#include "game/minions/minion_animation_controller.h"

void MinionAnimationController::PlayWait() {
    if (engine::Animator* a = Get()) a->SetTrigger(Idle);
}

void MinionAnimationController::PlayWalk() {
    if (engine::Animator* a = Get()) a->SetTrigger(Walk);
}

// The direction is set before the trigger so the climb starts the right way round.
void MinionAnimationController::PlayClimbUp() {
    if (engine::Animator* a = Get()) {
        a->SetFloat(ClimbDir, 1.0f);
        a->SetTrigger(Climb);
    }
}

void MinionAnimationController::PlayClimbDown() {
    if (engine::Animator* a = Get()) {
        a->SetFloat(ClimbDir, -1.0f);
        a->SetTrigger(Climb);
    }
}

void MinionAnimationController::PlayDance() {
    if (engine::Animator* a = Get()) a->SetTrigger(Dance);
}

void MinionAnimationController::SetCarry(bool carrying) {
    if (engine::Animator* a = Get()) a->SetBool(Carry, carrying);
}
