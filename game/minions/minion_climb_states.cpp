// The trips on the scaffold: up the climb paths to the block, and down the paths climbed, each one
// move through the decks (minion_route.cpp); at either end of a ladder a minion may wait its turn
// (minion_ladder_turns.cpp).
#include "engine/core/log.h"
#include "engine/core/math3d.h"
#include "game/minions/minion_animation_controller.h"
#include "game/minions/minion_controller.h"
#include "game/site/voxel_piece.h"

using States = MinionController::States;
using Way = LadderTraffic::Way;

// ClimbUp and ClimbDown name the legs on a ladder inside those moves; the machine never enters them.
void MinionController::AddClimbUpStates() {
    pelloStateMachine.CreatePelloState(States::MoveBuilding)
        ->OnStart([this] {
            if (MinionAnimationController* anim = Anim()) anim->PlayWalk();
        })
        .OnUpdate([this] { MoveBuildingUpdate(); });
    pelloStateMachine.CreatePelloState(States::ClimbUp);
}

void MinionController::MoveBuildingUpdate() {
    if (!route.active) {
        if (busy) return;
        BeginRoute(Way::Up);
        WalkToPathUp();
    }
    StepBegunRoute(States::MoveBuilding);
}

void MinionController::WalkToPathUp() {
    const LevelData* level = siteLevel.get();
    const int target = LevelData::PlatformFloorOf(FirstFloor());
    const ClimbPath* path =
        level ? level->GetClimbPathUp(route.at, scaffold.currentPlatformFloor, target) : nullptr;
    if (!path) {
        engine::Log::Error("MinionController: no climb path up to platform floor " + std::to_string(target) +
                           "; walking to the block");
        EndRoute();
        busy = false;
        SetCurrentState(States::MoveToPlace);
        return;
    }
    LegData<ClimbLeg>().climbPath = *path;
    scaffold.climbPaths.push_back(*path);
    Segment(Route::Kind::Walk, path->StartPosition, route.speed, &MinionController::ReachLadder);
}

void MinionController::ClimbUpStart() {
    EnterLeg(States::ClimbUp);
    const ClimbPath& path = LegData<ClimbLeg>().climbPath;
    scaffold.climbEndFloor = path.pathStartEndFloors.y;
    Segment(Route::Kind::Climb, path.EndPosition, route.speed, &MinionController::AtTopUp, route.turnStart);
}

// Another path up from this deck while the block is still out of reach.
void MinionController::AtTopUp() {
    if (!isBuildingFinished) scaffold.currentPlatformFloor = scaffold.climbEndFloor;
    const VoxelPiece* first = FirstPiece();
    const float y = route.at.y;
    const float blockY = first ? first->FinalPos().y : y;
    if (isBuildingFinished || y >= blockY - kClimbReach) {
        EndRoute();
        busy = false;
        Arrive(States::MoveToPlace);
        return;
    }
    EnterLeg(States::MoveBuilding);
    WalkToPathUp();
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
    pelloStateMachine.CreatePelloState(States::ClimbDown);
}

const ClimbPath* MinionController::PathDown(int platformFloor, const glm::vec3& at) const {
    if (!scaffold.climbPaths.empty()) return &scaffold.climbPaths.back();
    const LevelData* level = siteLevel.get();
    return level ? level->GetClimbPathDown(at, platformFloor) : nullptr;
}

// With no path found the minion stays and asks again next frame.
void MinionController::MoveToEdgeUpdate() {
    if (!route.active) {
        if (busy) return;
        const ClimbPath* path = PathDown(scaffold.currentPlatformFloor + 1, transform().Position());
        if (!path) return;
        BeginRoute(Way::Down);
        WalkToPathDown(*path);
    }
    StepBegunRoute(States::MoveToEdge);
}

void MinionController::WalkToPathDown(const ClimbPath& path) {
    Segment(Route::Kind::WalkFlat, path.EndPosition, route.speed, &MinionController::ReachLadder);
}

void MinionController::ClimbDownStart() {
    EnterLeg(States::ClimbDown);
    const ClimbPath* found = PathDown(scaffold.currentPlatformFloor, route.at);
    if (!found) {
        EndRoute();
        busy = false;
        return;
    }
    const glm::vec3 foot = found->StartPosition;
    const int footFloor = found->pathStartEndFloors.x;
    if (!scaffold.climbPaths.empty()) scaffold.climbPaths.pop_back();
    if (isBuildingFinished) {
        EndRoute();
        BuildingFinish(SpawnPoint());
        SetCurrentState(States::Dance);
        return;
    }
    // A half turn about the world's up axis, only for the look (see FacingShown).
    if (FacingShown()) transform().SetRotation(glm::quat(0.0f, 0.0f, 1.0f, 0.0f) * transform().Rotation());
    scaffold.climbEndFloor = footFloor;
    Segment(Route::Kind::Climb, foot, route.speed, &MinionController::AtFootDown, route.turnStart);
}

// The decks below are walked at the ladders' height: a ray from above would find the decks over them.
void MinionController::AtFootDown() {
    scaffold.currentPlatformFloor = scaffold.climbEndFloor;
    if (!scaffold.climbPaths.empty()) {
        EnterLeg(States::MoveToEdge);
        WalkToPathDown(scaffold.climbPaths.back());
        return;
    }
    EndRoute();
    if (!isBuildingFinished) {
        SetCurrentState(States::MoveToPile);
        return;
    }
    // Down on the ground after the building was completed: the run and the dance that
    // BuildingFinish would have given it.
    if (MinionAnimationController* anim = Anim()) anim->PlayWalk();
    const glm::vec3 spawn = SpawnPoint();
    engine::Ref<MinionController> self = Self();
    Follow(MoveTo({spawn.x, 0.0f, spawn.z}, kFinishRunSpeed)).OnComplete([self] {
        if (MinionController* m = self.Get()) {
            m->SetCurrentState(States::Dance);
            if (MinionAnimationController* anim = m->Anim()) anim->PlayDance();
        }
    });
}
