// The minion's frame, its speed, its state machine's table and the carried-block visuals.
#include "game/minions/minion_controller.h"

#include "engine/core/game_object.h"
#include "engine/time/time.h"
#include "game/economy/pello_upgrade_manager.h"
#include "game/flow/save_data.h"
#include "game/framework/storage/store_memo.h"
#include "game/minions/minion_animation_controller.h"
#include "game/minions/minion_manager.h"
#include "game/site/voxel_piece.h"

using Pello::StateMachine::PelloStateMachine;

void MinionController::SetCurrentState(States state) {
    currentState = state;
    pelloStateMachine.ChangeState(state);
}

namespace {

// The Speed upgrade's power, asked for on every leg of every minion. It follows from the upgrade
// levels, which are ints in the store, and from the upgrades' content, fixed when their manager is
// made; so it is kept while the manager and the stored ints stay the same.
double SpeedPower() {
    static Pello::Data::StoreMemo<double> memo(engine::ValueKind::Int);
    const PelloUpgradeManager* manager = PelloUpgradeManager::HasInstance() ? PelloUpgradeManager::Instance() : nullptr;
    return memo.Get(manager ? manager->InstanceId() : 0, [] {
        return PelloUpgradeManager::GetPropertyValue(PelloUpgradeManager::UpgradeType::Speed,
                                                     PelloUpgradeManager::PropertyType::Power);
    });
}

}  // namespace

float MinionController::moveSpeed() const {
    return speedMultiplier * static_cast<float>(SpeedPower()) * levelMultiplier;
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

// A move through the decks steps after the turning and the auto-height, as the tweens do.
void MinionController::Update() {
    if (!IsMachineStopped()) {
        pelloStateMachine.RunMachine();
        RunSwitches();
    }
    if (motion.autoRotate) Turn();
    if (motion.autoClimb) AutoHeight();
    if (route.active && !IsMachineStopped()) {
        StepRoute(engine::Time::Elapsed());
        RunSwitches();
    }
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
