// The routine scheduler: start, stop, per-frame resume and the owner rules.
#include "engine/time/routine_scheduler.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/time/time.h"

namespace engine {

namespace {
// Drives coroutines through one heap-allocated RoutineState each. Start links the state to the
// promise, registers it and runs the body to its first wait; the awaitable records that wait with
// BeginWait; Resume, called once per frame, then steps the routines that are Ready. Finish
// destroys the coroutine frame and drops the id at once, but the state stays in routines_ until
// Resume's closing sweep, so references to it hold while routine code starts or stops others.
// Constructing a scheduler makes it `current` and destroying it restores the previous one, so
// nested schedulers must end in reverse order.
RoutineScheduler* current = nullptr;
// Waits compare float frame times added up in double; this keeps "1 s at 30 fps" at 30 frames.
constexpr double kTimeSlack = 1e-5;
}  // namespace

RoutineScheduler::RoutineScheduler() : previous_(current) { current = this; }

RoutineScheduler::~RoutineScheduler() {
    for (auto& state : routines_) {
        if (state->handle) state->handle.destroy();
    }
    current = previous_;
}

RoutineScheduler& RoutineScheduler::Current() { return *current; }

RoutineHandle RoutineScheduler::Start(Behaviour& owner, Routine routine) {
    Routine::Handle handle = routine.Release();
    if (!handle) return {};
    if (!owner.gameObject().ActiveInHierarchy()) {
        Log::Error("Routine cannot start on '" + owner.gameObject().Name() + "': it is inactive");
        handle.destroy();
        return {};
    }
    auto state = std::make_unique<RoutineState>();
    state->id = nextId_++;
    state->handle = handle;
    state->owner = &owner;
    state->ownerDeactivations = owner.gameObject().Deactivations();
    handle.promise().state = state.get();
    RoutineState& started = *state;
    byId_[started.id] = &started;
    routines_.push_back(std::move(state));
    const uint64_t id = started.id;
    // Registered before this first run, so the body can already be stopped by id. A body that
    // never waits finishes in here, and the returned handle then names an ended routine.
    Step(started);
    return RoutineHandle(id);
}

void RoutineScheduler::Stop(uint64_t id) {
    auto it = byId_.find(id);
    if (it == byId_.end()) return;
    RoutineState& state = *it->second;
    // A routine cannot be torn down while its own code is on the stack; it ends when it next waits.
    if (state.running) {
        state.stopRequested = true;
    } else {
        Finish(state);
    }
}

void RoutineScheduler::StopAll(const Behaviour& owner) {
    // Ids are gathered first because Stop can run local destructors that start routines, and
    // growing routines_ would break the loop over it.
    std::vector<uint64_t> ids;
    for (const auto& state : routines_) {
        if (!state->finished && state->owner.Get() == &owner) ids.push_back(state->id);
    }
    for (uint64_t id : ids) Stop(id);
}

void RoutineScheduler::BeginWait(RoutineState& state, RoutineState::Wait wait) {
    state.wait = wait;
    state.waitFrame = Time::FrameCount();
}

bool RoutineScheduler::OwnerGone(const RoutineState& state) const {
    const Behaviour* owner = state.owner.Get();
    if (!owner) return true;
    const GameObject& object = owner->gameObject();
    // Comparing the count also catches an owner that was switched off and on again between two
    // checks.
    return !object.ActiveInHierarchy() || object.Deactivations() != state.ownerDeactivations;
}

bool RoutineScheduler::Ready(const RoutineState& state) const {
    // A wait begun in frame 10 is first checked in frame 11, even WaitSeconds(0).
    if (Time::FrameCount() <= state.waitFrame) return false;
    switch (state.wait) {
        case RoutineState::Wait::None:
        case RoutineState::Wait::Frame:
            return true;
        case RoutineState::Wait::Scaled:
            return Time::Elapsed() + kTimeSlack >= state.until;
        case RoutineState::Wait::Real:
            return Time::UnscaledElapsed() + kTimeSlack >= state.until;
        case RoutineState::Wait::Until:
            return state.predicate();
        case RoutineState::Wait::While:
            return !state.predicate();
        case RoutineState::Wait::Routine:
            // A child sits after its waiting parent in routines_, so when it ends during frame
            // 20's pass the parent continues in frame 21.
            return !IsRunning(state.waitFor);
    }
    return true;
}

void RoutineScheduler::Resume() {
    // The count is fixed up front: routines started during the pass have already run their first
    // part. Indexing survives a reallocation of the vector.
    const size_t count = routines_.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineState& state = *routines_[i];
        if (state.finished || state.running) continue;
        if (OwnerGone(state)) {
            Finish(state);
            continue;
        }
        if (Ready(state)) Step(state);
    }
    std::erase_if(routines_, [](const auto& s) { return s->finished; });
}

void RoutineScheduler::Step(RoutineState& state) {
    // Cleared before resuming, since the body records its next wait during resume() and a later
    // reset would wipe it.
    state.wait = RoutineState::Wait::None;
    state.predicate = nullptr;
    state.running = true;
    state.handle.resume();
    state.running = false;
    if (state.handle.done() || state.stopRequested || OwnerGone(state)) Finish(state);
}

void RoutineScheduler::Finish(RoutineState& state) {
    if (state.finished) return;
    // Marked and unregistered before the frame is destroyed, so a Stop from a local destructor
    // finds nothing and cannot destroy it twice.
    state.finished = true;
    byId_.erase(state.id);
    // Destroying the frame runs the routine's local destructors; they may start or stop others.
    Routine::Handle handle = std::exchange(state.handle, {});
    if (handle) handle.destroy();
}

}  // namespace engine
