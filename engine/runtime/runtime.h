// One frame of the engine, in its fixed order, over the world, routines, tweens and the modules hooked in.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/core/world.h"
#include "engine/time/routine_scheduler.h"
#include "engine/tween/tween_manager.h"

namespace engine {

class Runtime {
public:
    // Where modules outside the object model plug into the frame.
    enum class Phase { Input, FixedStep, Tweens, Render, EndOfFrame, Count };

    // Starts the clocks from zero; the world and routines made here become the current ones.
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    World& world() { return world_; }
    RoutineScheduler& routines() { return routines_; }
    TweenManager& tweens() { return tweens_; }

    void AddHook(Phase phase, std::function<void()> hook);

    // One frame that took realSeconds of wall time.
    void Frame(double realSeconds);
    // OnApplicationQuit everywhere, then every scene is unloaded; no frame runs after it.
    void Quit();

private:
    void RunHooks(Phase phase);

    std::array<std::vector<std::function<void()>>, static_cast<size_t>(Phase::Count)> hooks_;
    // Declared before the world so routines and tweens outlive the OnDestroy calls of the last unload.
    RoutineScheduler routines_;
    TweenManager tweens_;
    World world_;
    bool quit_ = false;
};

}  // namespace engine
