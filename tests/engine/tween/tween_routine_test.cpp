// Waiting for a tween in a routine, in the frame order routines-then-tweens.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/time/routine.h"
#include "engine/time/routine_scheduler.h"
#include "tween_fixture.h"

namespace engine {
namespace {

// Starts a coroutine on a component and checks in which frame it resumes after awaiting a tween.
// RoutineFrame begins the clock's frame, resumes routines and only then advances tweens, so a
// tween that ends in one frame is noticed by its routine in the next. FlyThenLand records the
// frame number after each wait.
class Flyer : public Behaviour {};

Routine FlyThenLand(Transform& t, std::vector<int64_t>& resumedAt) {
    co_await Tweens::MoveY(&t, 5.0f, 0.1f);
    resumedAt.push_back(Time::FrameCount());
    Tween land = Tweens::MoveY(&t, 0.0f, 1.0f);
    co_await land;
    resumedAt.push_back(Time::FrameCount());
    co_await Tween();  // an ended tween does not wait
    resumedAt.push_back(Time::FrameCount());
}

class TweenRoutineTest : public TweenTest {
protected:
    void RoutineFrame() {
        Time::BeginFrame(kFrame);
        routines.Resume();
        tweens.Advance();
    }
    RoutineScheduler routines;
};

TEST_F(TweenRoutineTest, RoutineResumesTheFrameAfterTheTweenEndsOrIsKilled) {
    GameObject* object = GameObject::Create("flyer");
    Flyer* flyer = object->AddComponent<Flyer>();
    std::vector<int64_t> resumedAt;
    flyer->StartRoutine(FlyThenLand(object->transform(), resumedAt));
    for (int i = 0; i < 3; ++i) RoutineFrame();
    EXPECT_TRUE(resumedAt.empty());
    EXPECT_EQ(object->transform().Position().y, 5.0f) << "completed in frame 3";
    RoutineFrame();
    EXPECT_EQ(resumedAt, (std::vector<int64_t>{4}));

    RoutineFrame();
    // Killed after frame 5, so the routine wakes in frame 6. Its last await is on an empty handle
    // and does not suspend, so 6 is recorded twice and the routine finishes.
    tweens.KillTarget(&object->transform());
    RoutineFrame();
    EXPECT_EQ(resumedAt, (std::vector<int64_t>{4, 6, 6}));
    EXPECT_EQ(routines.RunningCount(), 0u);
}

}  // namespace
}  // namespace engine
