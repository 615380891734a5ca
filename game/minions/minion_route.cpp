// One move through the decks: its segments on the game clock, the legs it passes through, and the
// hand-over to the leg after it.
#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/time/time.h"
#include "engine/tween/tween_manager.h"
#include "game/minions/minion_animation_controller.h"
#include "game/minions/minion_controller.h"

using States = MinionController::States;
using Kind = MinionController::Route::Kind;

namespace {

// Arrivals in one step at most; past it the move goes on next frame, so a chain of segments that
// take no time cannot hold the frame for ever.
constexpr int kMaxArrivalsPerStep = 1 << 12;

glm::vec2 Flat(const glm::vec3& v) { return {v.x, v.z}; }

}  // namespace

double MinionController::FrameStart() {
    const double now = engine::Time::Elapsed();
    if (!engine::TweenManager::Exists() || !engine::TweenManager::Current().Advancing()) {
        return now - engine::Time::DeltaTime();
    }
    return now - engine::TweenManager::Current().Spare();
}

engine::Tween MinionController::Follow(engine::Tween tween) {
    tween.CarryOver();
    if (route.endedFrame == engine::Time::FrameCount()) {
        route.endedFrame = -1;
        const double lead = route.endedAt - FrameStart();
        if (lead > 0.0) tween.SetDelay(static_cast<float>(lead));
    }
    return tween;
}

void MinionController::BeginRoute(LadderTraffic::Way way) {
    route.active = true;
    route.way = way;
    currentState = way == LadderTraffic::Way::Up ? States::MoveBuilding : States::MoveToEdge;
    route.clock = FrameStart();
    route.speed = moveSpeed();
    route.at = transform().Position();
    route.moved = false;
    route.kind = Kind::Hold;
    route.start = route.end = route.clock;
    busy = true;
}

// Begun in a completion callback, the move goes at once with the spare time, as a carried-over
// tween would; begun elsewhere it steps in Update after the auto-height, where a tween made now
// would move. Asked for from Place's start, the update runs before the state's start: the move
// then waits for that start.
void MinionController::StepBegunRoute(States host) {
    if (!engine::TweenManager::Exists() || !engine::TweenManager::Current().Advancing()) return;
    if (pelloStateMachine.lastState == static_cast<int>(host)) StepRoute(engine::Time::Elapsed());
}

void MinionController::Segment(Kind kind, const glm::vec3& to, float speed, void (MinionController::*then)(),
                               double start) {
    route.kind = kind;
    route.from = route.at;
    route.to = to;
    route.then = then;
    route.start = std::max(route.clock, start);
    float distance = 0.0f;
    switch (kind) {
        case Kind::Walk: distance = glm::length(to - route.from); break;
        case Kind::WalkFlat: distance = glm::length(Flat(to) - Flat(route.from)); break;
        case Kind::Climb: distance = std::abs(to.y - route.from.y); break;
        case Kind::Hold: break;
    }
    route.end = route.start + (speed > 0.0f ? distance / speed : 0.0);
}

void MinionController::Hold(double until, void (MinionController::*then)()) {
    route.kind = Kind::Hold;
    route.then = then;
    route.start = route.clock;
    route.end = std::max(route.clock, until);
}

void MinionController::StepRoute(double until) {
    route.speed = moveSpeed();
    for (int arrivals = 0; route.active && route.end <= until && arrivals < kMaxArrivalsPerStep; ++arrivals) {
        PlaceOnRoute(route.end);
        route.clock = route.end;
        (this->*route.then)();
    }
    if (route.active && route.clock < until) {
        PlaceOnRoute(until);
        route.clock = until;
    }
    FlushRoute();
}

void MinionController::PlaceOnRoute(double at) {
    if (route.kind == Kind::Hold || at <= route.start) return;
    const double span = route.end - route.start;
    const float t = span > 0.0 ? static_cast<float>(std::min(1.0, (at - route.start) / span)) : 1.0f;
    glm::vec3& p = route.at;
    switch (route.kind) {
        case Kind::Walk: p = glm::mix(route.from, route.to, t); break;
        case Kind::WalkFlat:
            p.x = glm::mix(route.from.x, route.to.x, t);
            p.z = glm::mix(route.from.z, route.to.z, t);
            break;
        case Kind::Climb: p.y = glm::mix(route.from.y, route.to.y, t); break;
        case Kind::Hold: return;
    }
    route.moved = true;
}

void MinionController::FlushRoute() {
    if (!route.moved) return;
    route.moved = false;
    if (!motion.autoClimb) return transform().SetPosition(route.at);
    glm::vec3 p = transform().Position();
    p.x = route.at.x;
    p.z = route.at.z;
    transform().SetPosition(p);
}

void MinionController::EndRoute() {
    FlushRoute();
    LeaveLeg();
    route.active = false;
    route.endedAt = route.clock;
    route.endedFrame = engine::Time::FrameCount();
}

void MinionController::EnterLeg(States leg) {
    LeaveLeg();
    currentState = leg;
    MinionAnimationController* anim = Anim();
    switch (leg) {
        case States::ClimbUp:
        case States::ClimbDown: {
            const bool down = leg == States::ClimbDown;
            if (anim) down ? anim->PlayClimbDown() : anim->PlayClimbUp();
            motion.autoRotate = false;
            // The climb sets the height from here on, from the one the auto-height left; a step
            // begun on the deck would pull against it.
            if (motion.autoClimb) {
                FlushRoute();
                route.at = transform().Position();
                motion.autoClimb = false;
            }
            if (!motion.canAutoY) {
                motion.heightStep.Kill();
                motion.canAutoY = true;
            }
            if (FacingShown()) FlushRoute();
            RotateToCenter(down);
            break;
        }
        default:
            if (anim) anim->PlayWalk();
            break;
    }
}

void MinionController::LeaveLeg() {
    if (currentState == States::ClimbUp || currentState == States::ClimbDown) motion.autoRotate = true;
}
