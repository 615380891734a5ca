// The ends of a minion's work: the finish run and dance, the merge flight, and landing after a merge.
#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"
#include "game/flow/save_data.h"
#include "game/minions/minion_animation_controller.h"
#include "game/minions/minion_controller.h"
#include "game/site/voxel_piece.h"

using States = MinionController::States;

namespace {

// Ends a minion's work in one of two ways, a run to a spawn point followed by a dance, or a flight
// into a merge, and sends the minion that comes out of a merge back to work. The exit field
// records which ending is under way, and isBuildingFinished makes Arrive replace the next work
// state with the dance. Tween callbacks hold an engine::Ref and look the minion up again when they
// fire, so one that is gone by then is left alone.
constexpr float kDropTime = 0.3f;
constexpr float kMergeFlightTime = 0.7f;
constexpr float kLandTime = 0.4f;

}  // namespace

void MinionController::AddDance() {
    pelloStateMachine.CreatePelloState(States::Dance)
        ->OnStart([this] {
            // DanceUpdate reads this through LegData, so it has to be in place before the state's
            // first update.
            stateData.emplace<DanceDrop>();
            motion.autoRotate = true;
            busy = true;
        })
        .OnUpdate([this] { DanceUpdate(); });
}

// A minion still up on the building drops to the ground before it runs off to dance.
void MinionController::DanceUpdate() {
    DanceDrop& drop = LegData<DanceDrop>();
    if (transform().Position().y <= 0.0f || drop.isOnTheGroundWhileDancing) return;
    // Set before the tweens start: the minion is still above the ground on the next updates, and
    // without the flag each would restart the drop.
    drop.isOnTheGroundWhileDancing = true;
    StopTweens();
    engine::Tweens::MoveY(&transform(), 0.0f, kDropTime);
    const glm::vec3 spawn = SpawnPoint();
    engine::Ref<MinionController> self = Self();
    // The delay equals the drop time, so the run begins as the 0.3 second fall ends.
    MoveTo({spawn.x, 0.0f, spawn.z}, kFinishRunSpeed).SetDelay(kDropTime).OnComplete([self] {
        if (MinionController* m = self.Get()) {
            if (MinionAnimationController* anim = m->Anim()) anim->PlayDance();
        }
    });
}

void MinionController::Arrive(States next) {
    if (!isBuildingFinished) {
        SetCurrentState(next);
        return;
    }
    // Called ahead of the switch to Dance because BuildingFinish decides by currentState;
    // afterwards a minion in ClimbDown would no longer count as coming down.
    BuildingFinish(SpawnPoint());
    SetCurrentState(States::Dance);
}

void MinionController::BuildingFinish(const glm::vec3& spawnPoint) {
    isBuildingFinished = true;
    // Those two states bring the minion down first and finish on their own.
    const bool comingDown = currentState == States::MoveToEdge || currentState == States::ClimbDown;
    // A repeated call leaves a finish run already under way with its first target.
    if (exit == Exit::FinishRun || comingDown) return;
    SetCurrentState(States::MoveToEdge);
    exit = Exit::FinishRun;
    motion.autoRotate = true;
    motion.autoClimb = true;
    motion.canAutoY = false;
    StopTweens();
    if (MinionAnimationController* anim = Anim()) anim->PlayWalk();
    engine::Ref<MinionController> self = Self();
    MoveTo({spawnPoint.x, 0.0f, spawnPoint.z}, kFinishRunSpeed).OnComplete([self] {
        if (MinionController* m = self.Get()) {
            m->SetCurrentState(States::Dance);
            if (MinionAnimationController* anim = m->Anim()) anim->PlayDance();
        }
    });
}

void MinionController::StartMerge(const glm::vec3& mergePoint) {
    exit = Exit::MergeFlight;
    // The list is emptied at takeoff, so blocks meant for the merged minion's AddMergePieces must
    // be collected before this call.
    pieces.clear();
    StopTweens();
    engine::Ref<MinionController> self = Self();
    engine::Tweens::Move(&transform(), mergePoint, kMergeFlightTime).OnComplete([self] {
        if (MinionController* m = self.Get()) {
            m->exit = Exit::Merged;
            m->gameObject().SetActive(false);
        }
    });
}

void MinionController::AddMergePieces(const std::vector<engine::Ref<VoxelPiece>>& mergePieces) {
    pieces.insert(pieces.end(), mergePieces.begin(), mergePieces.end());
    ShowStacks();
}

engine::Routine MinionController::AfterMergeRoutine() {
    PlayMergeEffects();
    // The routine resumes only after the landing, so the dust and the choice of the next state
    // wait for it.
    co_await engine::Tweens::MoveY(&transform(), 0.0f, kLandTime);
    PlayDust();
    if (SaveData::CurrentModelRatio() >= 1.0f) {
        BuildingFinish(SpawnPoint());
    } else if (pieces.empty()) {
        SetCurrentState(States::MoveToPile);
    } else {
        SetCurrentState(FirstFloor() >= kMergedClimbFloor ? States::MoveBuilding : States::MoveToPlace);
    }
}
