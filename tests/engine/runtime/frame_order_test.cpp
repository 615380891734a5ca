// One frame's order: updates, then routines, then tweens and their completions, then late updates.
#include <gtest/gtest.h>

#include "engine/runtime/runtime.h"
#include "engine/time/routine.h"
#include "engine/time/time.h"
#include "engine/tween/tweens.h"

namespace {

// Runs whole frames and checks what happens inside them. Callbacks append words to this one shared
// list, so its contents give the order of a frame's phases, while the time-scale test counts fixed
// steps instead. The list outlives a single frame, so it has to be cleared just before the frame
// under test.
std::vector<std::string> order;

struct Probe : engine::Behaviour {
    void Update() override { order.push_back("update"); }
    void LateUpdate() override { order.push_back("late"); }
};

engine::Routine Resume() {
    co_await engine::NextFrame();
    order.push_back("routine");
}

}  // namespace

TEST(FrameOrder, UpdatesRoutinesTweensThenLateUpdates) {
    engine::Runtime runtime;
    engine::GameObject* object = engine::GameObject::Create("probe");
    auto* probe = object->AddComponent<Probe>();
    runtime.Frame(1.0 / 30.0);
    // Drops whatever the first frame logged, so the comparison sees one frame only.
    order.clear();
    probe->StartRoutine(Resume());
    // At 0.01 s the tween is shorter than the 1/30 s frame, so it completes within it.
    engine::Tweens::Move(&object->transform(), {0, 1, 0}, 0.01f).OnComplete([] { order.push_back("tween"); });
    runtime.AddHook(engine::Runtime::Phase::EndOfFrame, [] { order.push_back("end"); });
    runtime.Frame(1.0 / 30.0);
    EXPECT_EQ(order, (std::vector<std::string>{"update", "routine", "tween", "late", "end"}));
    EXPECT_EQ(object->transform().Position().y, 1.0f);
}

TEST(FrameOrder, TimeScaleZeroFreezesScaledTweensAndFixedSteps) {
    engine::Runtime runtime;
    int fixedSteps = 0;
    runtime.AddHook(engine::Runtime::Phase::FixedStep, [&] { ++fixedSteps; });
    engine::GameObject* object = engine::GameObject::Create("frozen");
    engine::Tweens::Move(&object->transform(), {0, 1, 0}, 1.0f);
    engine::Time::SetTimeScale(0);
    for (int i = 0; i < 10; ++i) runtime.Frame(1.0 / 30.0);
    EXPECT_EQ(object->transform().Position().y, 0.0f);
    EXPECT_EQ(fixedSteps, 0);
    engine::Time::SetTimeScale(1);
    for (int i = 0; i < 30; ++i) runtime.Frame(1.0 / 30.0);
    // Thirty frames of 1/30 s make one second, and 50 steps in it means 0.02 s per step.
    EXPECT_EQ(fixedSteps, 50);
}
