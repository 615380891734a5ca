// The awaitables and the routine entry points for components.
#include "engine/time/routine.h"

#include <exception>

#include "engine/core/behaviour.h"
#include "engine/core/log.h"
#include "engine/time/routine_scheduler.h"
#include "engine/time/time.h"

namespace engine {

// Bridges co_await and the component-facing calls to the current RoutineScheduler, which must
// exist before they run. An awaitable finds the suspending routine's RoutineState through its
// promise, stores what the wait depends on, if anything, and calls BeginWait; the scheduler then
// polls that state each frame and resumes the coroutine. A Routine owns its coroutine frame until
// Release hands it over, so one side alone destroys it.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("Routine stopped by an error: ") + e.what());
    } catch (...) {
        Log::Error("Routine stopped by an unknown error");
    }
    // state is null until Start links the promise to its RoutineState. Once this returns, the
    // coroutine goes to its final suspend point and Step finishes it.
    if (state) state->stopRequested = true;
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        // Without the self-move check this would destroy the frame and then keep a dangling handle
        // to it.
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

void Routine::await_suspend(Handle awaiting) {
    RoutineScheduler& scheduler = RoutineScheduler::Current();
    RoutineState& state = RoutineScheduler::StateOf(awaiting);
    Behaviour* owner = state.owner.Get();
    // The child runs up to its first wait inside this call. With no owner or a refused start the
    // id stays 0, which is never given out, so the parent simply continues next frame.
    const RoutineHandle child = owner ? scheduler.Start(*owner, std::move(*this)) : RoutineHandle();
    state.waitFor = child.Id();
    scheduler.BeginWait(state, RoutineState::Wait::Routine);
}

bool RoutineHandle::IsRunning() const { return RoutineScheduler::Current().IsRunning(id_); }

void RoutineHandle::await_suspend(Routine::Handle awaiting) const {
    RoutineState& state = RoutineScheduler::StateOf(awaiting);
    state.waitFor = id_;
    RoutineScheduler::Current().BeginWait(state, RoutineState::Wait::Routine);
}

void NextFrame::await_suspend(Routine::Handle awaiting) const {
    RoutineScheduler::Current().BeginWait(RoutineScheduler::StateOf(awaiting), RoutineState::Wait::Frame);
}

void WaitSeconds::await_suspend(Routine::Handle awaiting) const {
    RoutineState& state = RoutineScheduler::StateOf(awaiting);
    state.until = Time::Elapsed() + seconds;
    RoutineScheduler::Current().BeginWait(state, RoutineState::Wait::Scaled);
}

void WaitRealSeconds::await_suspend(Routine::Handle awaiting) const {
    RoutineState& state = RoutineScheduler::StateOf(awaiting);
    // This clock adds frame times capped at MaximumDeltaTime: a 2 s stall advances the wait by
    // only 1/3 s.
    state.until = Time::UnscaledElapsed() + seconds;
    RoutineScheduler::Current().BeginWait(state, RoutineState::Wait::Real);
}

void WaitUntil::await_suspend(Routine::Handle awaiting) {
    RoutineState& state = RoutineScheduler::StateOf(awaiting);
    state.predicate = std::move(predicate);
    RoutineScheduler::Current().BeginWait(state, RoutineState::Wait::Until);
}

void WaitWhile::await_suspend(Routine::Handle awaiting) {
    RoutineState& state = RoutineScheduler::StateOf(awaiting);
    state.predicate = std::move(predicate);
    RoutineScheduler::Current().BeginWait(state, RoutineState::Wait::While);
}

RoutineHandle StartRoutineOn(Behaviour& owner, Routine routine) {
    return RoutineScheduler::Current().Start(owner, std::move(routine));
}

void StopRoutineHandle(const RoutineHandle& handle) { RoutineScheduler::Current().Stop(handle.Id()); }

void StopAllRoutines(Behaviour& owner) { RoutineScheduler::Current().StopAll(owner); }

}  // namespace engine
