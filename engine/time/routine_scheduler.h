// Runs routines: starts them at once up to their first wait, resumes them in start order each frame.
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/time/routine.h"

namespace engine {

struct RoutineState {
    enum class Wait { None, Frame, Scaled, Real, Until, While, Routine };

    uint64_t id = 0;
    Routine::Handle handle;
    Ref<Behaviour> owner;
    uint32_t ownerDeactivations = 0;
    Wait wait = Wait::None;
    int64_t waitFrame = 0;  // the frame the wait began; no wait ends in that same frame
    double until = 0.0;
    std::function<bool()> predicate;
    uint64_t waitFor = 0;
    bool running = false;
    bool finished = false;
    bool stopRequested = false;
};

class RoutineScheduler {
public:
    RoutineScheduler();
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    static RoutineScheduler& Current();

    // Runs the routine up to its first wait now; an inactive owner cannot start one (logged).
    RoutineHandle Start(Behaviour& owner, Routine routine);
    void Stop(uint64_t id);
    void StopAll(const Behaviour& owner);
    bool IsRunning(uint64_t id) const { return byId_.count(id) > 0; }
    size_t RunningCount() const { return byId_.size(); }

    // The frame's routine step: every routine whose wait is over resumes, in start order.
    void Resume();

    // Called by the awaitables while a routine suspends.
    static RoutineState& StateOf(Routine::Handle handle) { return *handle.promise().state; }
    void BeginWait(RoutineState& state, RoutineState::Wait wait);

private:
    bool OwnerGone(const RoutineState& state) const;
    bool Ready(const RoutineState& state) const;
    void Step(RoutineState& state);
    void Finish(RoutineState& state);

    std::vector<std::unique_ptr<RoutineState>> routines_;
    std::unordered_map<uint64_t, RoutineState*> byId_;
    uint64_t nextId_ = 1;
    RoutineScheduler* previous_ = nullptr;
};

}  // namespace engine
