// The frame order: input, scene changes, starts, fixed steps, updates, routines, tweens,
// late updates, render, destroys and the end-of-frame commit.
#include "engine/runtime/runtime.h"

#include "engine/time/time.h"

namespace engine {

Runtime::Runtime() { Time::Reset(); }

Runtime::~Runtime() { Quit(); }

void Runtime::AddHook(Phase phase, std::function<void()> hook) {
    hooks_[static_cast<size_t>(phase)].push_back(std::move(hook));
}

void Runtime::RunHooks(Phase phase) {
    for (auto& hook : hooks_[static_cast<size_t>(phase)]) hook();
}

void Runtime::Frame(double realSeconds) {
    Time::BeginFrame(realSeconds);
    RunHooks(Phase::Input);
    world_.Scenes().ApplyPending();
    world_.RunStarts();
    Time::RunFixedSteps([this] {
        world_.RunFixedUpdate();
        RunHooks(Phase::FixedStep);
    });
    world_.RunUpdate();
    routines_.Resume();
    tweens_.Advance();
    RunHooks(Phase::Tweens);
    world_.RunLateUpdate();
    RunHooks(Phase::Render);
    world_.FlushDestroys();
    RunHooks(Phase::EndOfFrame);
}

void Runtime::Quit() {
    if (quit_) return;
    quit_ = true;
    world_.Quit();
    RunHooks(Phase::EndOfFrame);
}

}  // namespace engine
