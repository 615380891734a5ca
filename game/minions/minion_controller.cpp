// The minion's frame, its speed, its state machine's table and the carried-block visuals.
#include "game/minions/minion_controller.h"

#include "engine/core/game_object.h"
#include "game/economy/pello_upgrade_manager.h"
#include "game/flow/save_data.h"
#include "game/minions/minion_animation_controller.h"
#include "game/minions/minion_manager.h"
#include "game/site/voxel_piece.h"

using Pello::StateMachine::PelloStateMachine;

void MinionController::SetCurrentState(States state) {
    currentState = state;
    pelloStateMachine.ChangeState(state);
}

float MinionController::moveSpeed() const {
    const double power = PelloUpgradeManager::GetPropertyValue(PelloUpgradeManager::UpgradeType::Speed,
                                                                PelloUpgradeManager::PropertyType::Power);
    return speedMultiplier * static_cast<float>(power) * levelMultiplier;
}

void MinionController::Start() {
    BuildStateMachine();
    pelloStateMachine.Init(currentState);
    PlayPuff();
    levelMultiplier = static_cast<float>(SaveData::CurrentLevel() + 1);
}

void MinionController::RunSwitches() {
    for (int i = 0; i < kStateCount && !IsMachineStopped() && pelloStateMachine.isInitDone &&
                    pelloStateMachine.currentState != pelloStateMachine.lastState;
         ++i) {
        pelloStateMachine.RunMachine();
    }
}

void MinionController::Update() {
    if (!IsMachineStopped()) {
        pelloStateMachine.RunMachine();
        RunSwitches();
    }
    if (motion.autoRotate) Turn();
    if (motion.autoClimb) AutoHeight();
}

// Created in the order of their numbers, as the machine requires.
void MinionController::BuildStateMachine() {
    pelloStateMachine = PelloStateMachine::CreateStateMachine(kStateCount);
    AddIntroAndWait();
    AddPileStates();
    AddClimbUpStates();
    AddPlaceStates();
    AddClimbDownStates();
    AddDance();
}

void MinionController::ShowStacks() {
    const size_t count = pieces.size();
    for (size_t i = 0; i < stacks.size(); ++i) {
        if (engine::Transform* slot = stacks[i].Get()) slot->gameObject().SetActive(i < count);
    }
    if (MinionAnimationController* anim = Anim()) anim->SetCarry(count > 0);
}

VoxelPiece* MinionController::FirstPiece() const { return pieces.empty() ? nullptr : pieces.front().Get(); }

int MinionController::FirstFloor() const {
    const VoxelPiece* first = FirstPiece();
    return first ? first->VoxelID.x : 0;
}

glm::vec3 MinionController::SpawnPoint() const {
    if (MinionManager* manager = MinionManager::Instance()) return manager->GetSpawnPoint();
    const glm::vec3 here = transform().Position();
    return {here.x, 0.0f, here.z};
}

MinionAnimationController* MinionController::Anim() const { return animationController.Get(); }
