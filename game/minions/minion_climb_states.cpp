// The states on the scaffold: to a climb path's foot, up it, to the edge and down the paths climbed;
// at either end of a ladder a minion may wait its turn (minion_ladder_turns.cpp).
#include "engine/core/log.h"
#include "engine/core/math3d.h"
#include "game/minions/minion_animation_controller.h"
#include "game/minions/minion_controller.h"
#include "game/site/voxel_piece.h"

using States = MinionController::States;

void MinionController::AddClimbUpStates() {
    pelloStateMachine.CreatePelloState(States::MoveBuilding)->OnStart([this] { MoveBuildingStart(); });
    pelloStateMachine.CreatePelloState(States::ClimbUp)
        ->OnStart([this] {
            if (MinionAnimationController* anim = Anim()) anim->PlayClimbUp();
            motion.autoRotate = false;
            RotateToCenter(false);
        })
        .OnUpdate([this] { ClimbUpUpdate(); })
        .OnEnd([this] { motion.autoRotate = true; });
}

void MinionController::MoveBuildingStart() {
    if (MinionAnimationController* anim = Anim()) anim->PlayWalk();
    const LevelData* level = siteLevel.get();
    const int target = LevelData::PlatformFloorOf(FirstFloor());
    const ClimbPath* path =
        level ? level->GetClimbPathUp(transform().Position(), scaffold.currentPlatformFloor, target)
              : nullptr;
    if (!path) {
        engine::Log::Error("MinionController: no climb path up to platform floor " + std::to_string(target) +
                           "; walking to the block");
        SetCurrentState(States::MoveToPlace);
        return;
    }
    stateData.emplace<ClimbLeg>().climbPath = *path;
    scaffold.climbPaths.push_back(*path);
    engine::Ref<MinionController> self = Self();
    MoveTo(path->StartPosition, moveSpeed()).CarryOver().OnComplete([self] {
        if (MinionController* m = self.Get()) m->ReachLadder(LadderTraffic::Way::Up);
    });
}

void MinionController::ClimbUpUpdate() {
    if (busy) return;
    busy = true;
    if (isBuildingFinished) return;
    const ClimbPath& path = LegData<ClimbLeg>().climbPath;
    scaffold.climbEndFloor = path.pathStartEndFloors.y;
    engine::Ref<MinionController> self = Self();
    ClimbTo(path.EndPosition.y).SetDelay(LadderDelay()).CarryOver().OnComplete([self] {
        MinionController* m = self.Get();
        if (!m) return;
        if (!m->isBuildingFinished) {
            m->scaffold.currentPlatformFloor = m->scaffold.climbEndFloor;
            m->busy = false;
        }
        const VoxelPiece* first = m->FirstPiece();
        const float y = m->transform().Position().y;
        const float blockY = first ? first->FinalPos().y : y;
        m->Arrive(y < blockY - kClimbReach ? States::MoveBuilding : States::MoveToPlace);
        m->RunSwitches();
    });
}

void MinionController::AddClimbDownStates() {
    pelloStateMachine.CreatePelloState(States::MoveToEdge)
        ->OnStart([this] {
            if (MinionAnimationController* anim = Anim()) anim->PlayWalk();
            motion.autoClimb = true;
        })
        .OnUpdate([this] { MoveToEdgeUpdate(); })
        .OnEnd([this] {
            motion.autoClimb = false;
            busy = false;
        });
    pelloStateMachine.CreatePelloState(States::ClimbDown)
        ->OnStart([this] {
            if (MinionAnimationController* anim = Anim()) anim->PlayClimbDown();
            motion.autoRotate = false;
            RotateToCenter(true);
            busy = false;
        })
        .OnUpdate([this] { ClimbDownUpdate(); })
        .OnEnd([this] {
            motion.autoRotate = true;
            busy = false;
        });
}

const ClimbPath* MinionController::PathDown(int platformFloor) const {
    if (!scaffold.climbPaths.empty()) return &scaffold.climbPaths.back();
    const LevelData* level = siteLevel.get();
    return level ? level->GetClimbPathDown(transform().Position(), platformFloor) : nullptr;
}

// With no path found the minion stays and asks again next frame.
void MinionController::MoveToEdgeUpdate() {
    if (busy) return;
    const ClimbPath* path = PathDown(scaffold.currentPlatformFloor + 1);
    if (!path) return;
    busy = true;
    engine::Ref<MinionController> self = Self();
    MoveFlat(path->EndPosition, moveSpeed()).CarryOver().OnComplete([self] {
        if (MinionController* m = self.Get()) m->ReachLadder(LadderTraffic::Way::Down);
    });
}

void MinionController::ClimbDownUpdate() {
    if (busy) return;
    const ClimbPath* found = PathDown(scaffold.currentPlatformFloor);
    if (!found) return;
    const float footY = found->StartPosition.y;
    const int footFloor = found->pathStartEndFloors.x;
    busy = true;
    if (!scaffold.climbPaths.empty()) scaffold.climbPaths.pop_back();
    if (isBuildingFinished) {
        BuildingFinish(SpawnPoint());
        SetCurrentState(States::Dance);
        return;
    }
    transform().Rotate(engine::kUp, 180.0f, engine::Space::World);
    scaffold.climbEndFloor = footFloor;
    engine::Ref<MinionController> self = Self();
    ClimbTo(footY).SetDelay(LadderDelay()).CarryOver().OnComplete([self] {
        if (MinionController* m = self.Get()) {
            m->ClimbDownEnded(m->scaffold.climbEndFloor);
            m->RunSwitches();
        }
    });
}

void MinionController::ClimbDownEnded(int footFloor) {
    scaffold.currentPlatformFloor = footFloor;
    if (!scaffold.climbPaths.empty()) {
        SetCurrentState(States::MoveToEdge);
        return;
    }
    if (!isBuildingFinished) {
        SetCurrentState(States::MoveToPile);
        return;
    }
    // Down on the ground after the building was completed: the run and the dance that
    // BuildingFinish would have given it.
    if (MinionAnimationController* anim = Anim()) anim->PlayWalk();
    const glm::vec3 spawn = SpawnPoint();
    engine::Ref<MinionController> self = Self();
    MoveTo({spawn.x, 0.0f, spawn.z}, kFinishRunSpeed).OnComplete([self] {
        if (MinionController* m = self.Get()) {
            m->SetCurrentState(States::Dance);
            if (MinionAnimationController* anim = m->Anim()) anim->PlayDance();
        }
    });
}
