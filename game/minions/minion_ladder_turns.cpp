// A minion's turn on a ladder: booked when its walk reaches the ladder's end, then at once, after
// a short wait there, or from a place in the line beside it.
#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/time/time.h"
#include "engine/tween/tween_manager.h"
#include "game/minions/minion_animation_controller.h"
#include "game/minions/minion_controller.h"
#include "game/minions/minion_manager.h"

using States = MinionController::States;
using Way = LadderTraffic::Way;

namespace {

LadderTraffic* Traffic() { return MinionManager::HasInstance() ? &MinionManager::Instance()->ladders : nullptr; }

// Where a chain of moves stands on the game clock: a move that ended mid-frame hands the rest of
// the frame to the next one.
double Now() {
    const double spare = engine::TweenManager::Exists() ? engine::TweenManager::Current().Spare() : 0.0;
    return engine::Time::Elapsed() - spare;
}

}  // namespace

const ClimbPath* MinionController::LadderOf(Way way) {
    if (way == Way::Up) return &LegData<ClimbLeg>().climbPath;
    return scaffold.climbPaths.empty() ? nullptr : &scaffold.climbPaths.back();
}

float MinionController::LadderDelay() const { return static_cast<float>(std::max(0.0, ladderTurnStart - Now())); }

void MinionController::ReachLadder(Way way) {
    const double now = Now();
    ladderTurnStart = now;
    LadderTraffic* traffic = Traffic();
    const ClimbPath* path = LadderOf(way);
    if (traffic && path && !isBuildingFinished) {
        const LadderTraffic::Turn turn = traffic->Book(*path, way, climbSpeed(), now);
        ladderTurnStart = turn.start;
        if (turn.spot > 0) return WaitInLine(way, *path, turn.spot);
    }
    StepOnto(way);
}

void MinionController::WaitInLine(Way way, const ClimbPath& path, int spot) {
    const float speed = moveSpeed();
    const glm::vec3 end = way == Way::Up ? path.StartPosition : path.EndPosition;
    const glm::vec3 place = LadderTraffic::WaitingSpot(path, way, spot);
    const float walk = glm::length(glm::vec2(place.x - end.x, place.z - end.z)) / std::max(speed, 1e-3f);
    if (MinionAnimationController* anim = Anim()) anim->PlayWalk();
    engine::Ref<MinionController> self = Self();
    // Up a ladder the walks are absolute (at the foot's height); down one the deck carries it.
    engine::Tween there = way == Way::Up ? MoveTo(place, speed) : MoveFlat(place, speed);
    there.CarryOver().OnComplete([self, way, end, speed, walk] {
        MinionController* m = self.Get();
        if (!m) return;
        if (MinionAnimationController* anim = m->Anim()) anim->PlayWait();
        m->RotateToCenter(false);
        const float wait = std::max(0.0f, m->LadderDelay() - walk);
        engine::Tween back = way == Way::Up ? m->MoveTo(end, speed) : m->MoveFlat(end, speed);
        back.SetDelay(wait).CarryOver().OnStart([self] {
            if (MinionController* w = self.Get(); w && w->Anim()) w->Anim()->PlayWalk();
        });
        back.OnComplete([self, way] {
            if (MinionController* w = self.Get()) w->StepOnto(way);
        });
    });
}

void MinionController::StepOnto(Way way) {
    if (way == Way::Up) {
        Arrive(States::ClimbUp);
    } else {
        SetCurrentState(States::ClimbDown);
    }
    RunSwitches();
}
