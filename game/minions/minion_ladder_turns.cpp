// A minion's turn on a ladder: booked when its move reaches the ladder's end, then at once, after
// a short wait there, or from a place in the line beside it.
#include <algorithm>

#include "engine/core/game_object.h"
#include "game/minions/minion_animation_controller.h"
#include "game/minions/minion_controller.h"
#include "game/minions/minion_manager.h"

using States = MinionController::States;
using Way = LadderTraffic::Way;

namespace {

LadderTraffic* Traffic() { return MinionManager::HasInstance() ? &MinionManager::Instance()->ladders : nullptr; }

}  // namespace

const ClimbPath* MinionController::LadderOf(Way way) {
    if (way == Way::Up) return &LegData<ClimbLeg>().climbPath;
    return scaffold.climbPaths.empty() ? nullptr : &scaffold.climbPaths.back();
}

void MinionController::ReachLadder() {
    const double now = route.clock;
    route.turnStart = now;
    LadderTraffic* traffic = Traffic();
    const ClimbPath* path = LadderOf(route.way);
    if (traffic && path && !isBuildingFinished) {
        const LadderTraffic::Turn turn = traffic->Book(*path, route.way, route.speed, now);
        route.turnStart = turn.start;
        if (turn.spot > 0) return WaitInLine(*path, turn.spot);
    }
    StepOnto();
}

// Up a ladder the walks are straight (at the foot's height); down one the deck carries it.
void MinionController::WaitInLine(const ClimbPath& path, int spot) {
    const Way way = route.way;
    route.lineSpeed = route.speed;
    route.lineEnd = way == Way::Up ? path.StartPosition : path.EndPosition;
    const glm::vec3 place = LadderTraffic::WaitingSpot(path, way, spot);
    route.lineWalk = glm::length(glm::vec2(place.x - route.lineEnd.x, place.z - route.lineEnd.z)) /
                     std::max(route.lineSpeed, 1e-3f);
    if (MinionAnimationController* anim = Anim()) anim->PlayWalk();
    Segment(way == Way::Up ? Route::Kind::Walk : Route::Kind::WalkFlat, place, route.lineSpeed, &MinionController::InLine);
}

void MinionController::InLine() {
    if (MinionAnimationController* anim = Anim()) anim->PlayWait();
    if (FacingShown()) FlushRoute();
    RotateToCenter(false);
    const double wait = std::max(0.0, route.turnStart - route.clock - route.lineWalk);
    Hold(route.clock + wait, &MinionController::BackFromLine);
}

void MinionController::BackFromLine() {
    if (MinionAnimationController* anim = Anim()) anim->PlayWalk();
    Segment(route.way == Way::Up ? Route::Kind::Walk : Route::Kind::WalkFlat, route.lineEnd, route.lineSpeed,
            &MinionController::StepOnto);
}

void MinionController::StepOnto() {
    if (route.way == Way::Down) return ClimbDownStart();
    if (!isBuildingFinished) return ClimbUpStart();
    EndRoute();
    Arrive(States::ClimbUp);
}
