// Routines: every awaitable, scaled and real waits, stopping, owner rules and frame placement.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "engine/time/routine.h"
#include "engine/time/time.h"

using engine::GameObject;
using engine::Routine;

namespace {

// A component whose routines note frame numbers into a list the test reads.
struct Runner : engine::Behaviour {
    // Notes stand in the order they were made, each with its frame number, as in "menu@2". One
    // comparison of the list thus checks both the frame and the order within it.
    std::vector<std::string> notes;
    void Note(const std::string& what) {
        notes.push_back(what + "@" + std::to_string(engine::Time::FrameCount()));
    }
    // This marks where the updates fall in each frame, which shows whether a routine resumed
    // before or after them.
    void Update() override { Note("update"); }
};

// Every test drives its own runtime by hand in steps of 1/30 second, so waits can be checked as
// exact frame counts.
class Routines : public ::testing::Test {
protected:
    void SetUp() override {
        object = GameObject::Create("runner");
        runner = object->AddComponent<Runner>();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) runtime.Frame(1.0 / 30.0);
    }
    // Frames until the predicate holds; the count, or -1 after a limit.
    int FramesUntil(const std::function<bool()>& done, int limit = 1000) {
        // Counting starts at 1, so the result is the number of frames run, including the one in
        // which the predicate first held.
        for (int i = 1; i <= limit; ++i) {
            runtime.Frame(1.0 / 30.0);
            if (done()) return i;
        }
        return -1;
    }
    engine::Runtime runtime;
    // Both are plain pointers that this fixture does not free. After DestroyImmediate(object)
    // neither may be used.
    GameObject* object = nullptr;
    Runner* runner = nullptr;
};

// A coroutine copies its parameters into its own frame, so the pointer stays usable after each
// wait.
Routine Steps(Runner* r) {
    r->Note("begin");
    co_await engine::NextFrame();
    r->Note("next");
    co_await engine::NextFrame();
    r->Note("end");
}

// The flag is written after the wait, so it must outlive the routine or the routine must be
// stopped first.
Routine Sleep(bool* done, float seconds, bool real) {
    if (real) {
        co_await engine::WaitRealSeconds(seconds);
    } else {
        co_await engine::WaitSeconds(seconds);
    }
    *done = true;
}

}  // namespace

TEST_F(Routines, RunAtOnceToTheFirstWaitThenResumeAfterTheUpdates) {
    // One frame runs first so that the routine starts in frame 1; the clear then drops the
    // "update@1" note.
    Frames(1);
    runner->notes.clear();
    runner->StartRoutine(Steps(runner));
    Frames(2);
    // "begin@1" shows that the body runs inside StartRoutine, before another frame. In frames 2
    // and 3 the update note comes first and the routine's second.
    EXPECT_EQ(runner->notes, (std::vector<std::string>{"begin@1", "update@2", "next@2", "update@3", "end@3"}));
}

TEST_F(Routines, ScaledWaitsFollowTheTimeScaleAndRealWaitsDoNot) {
    struct Case {
        float scale;
        bool real;
        float seconds;
        int frames;
    };
    // One frame is 1/30 second, so one second takes 30 frames. At scale 4 a frame adds 4/30: seven
    // give 0.93 and eight give 1.07, hence 8. At scale 0 scaled time stands still and the limit
    // gives -1, while two real seconds take 60 frames at either scale.
    const Case cases[] = {
        {1, false, 1, 30}, {4, false, 1, 8}, {0, false, 1, -1}, {0, true, 2, 60}, {4, true, 2, 60},
    };
    for (const Case& c : cases) {
        engine::Time::SetTimeScale(c.scale);
        bool done = false;
        runner->StartRoutine(Sleep(&done, c.seconds, c.real));
        EXPECT_EQ(FramesUntil([&] { return done; }, 200), c.frames) << c.scale << (c.real ? " real" : " scaled");
        // At scale 0 the routine is still waiting and points to this round's "done", which is
        // about to go out of scope.
        engine::StopAllRoutines(*runner);
    }
    // The scale is set through a static call, not on this fixture's runtime, so it is put back for
    // the tests that follow.
    engine::Time::SetTimeScale(1);
}

TEST_F(Routines, ConditionWaitsAreCheckedFromTheNextFrame) {
    // The until condition already holds at the start. Its routine must still wait a frame, which
    // the check right after starting shows.
    bool flag = true;
    bool untilDone = false;
    bool whileDone = false;
    auto until = [](bool* f, bool* d) -> Routine {
        co_await engine::WaitUntil([f] { return *f; });
        *d = true;
    };
    auto whileTrue = [](bool* f, bool* d) -> Routine {
        co_await engine::WaitWhile([f] { return *f; });
        *d = true;
    };
    runner->StartRoutine(until(&flag, &untilDone));
    runner->StartRoutine(whileTrue(&flag, &whileDone));
    EXPECT_FALSE(untilDone);
    Frames(1);
    EXPECT_TRUE(untilDone);
    // The same true flag that ended WaitUntil keeps WaitWhile waiting; clearing it releases the
    // second routine one frame later.
    EXPECT_FALSE(whileDone);
    flag = false;
    Frames(1);
    EXPECT_TRUE(whileDone);
}

TEST_F(Routines, WaitingForAFinishedRoutineStillTakesOneFrame) {
    // The start-up relies on it: the main menu state (one frame after start) comes before
    // gameplay (set when the set-up routine ends), even when the set-up has nothing to wait for.
    auto setUp = [](Runner* r) -> Routine {
        r->Note("setup");
        co_return;
    };
    // Captures live in the lambda object and are not copied into the coroutine's frame, so "init"
    // must stay alive while its routine may still read "setUp".
    auto init = [setUp](Runner* r) -> Routine {
        co_await setUp(r);
        r->Note("gameplay");
    };
    auto menu = [](Runner* r) -> Routine {
        co_await engine::NextFrame();
        r->Note("menu");
    };
    Frames(1);
    runner->notes.clear();
    // Both routines resume in frame 2, and the expected list has the menu first because it was
    // started first. Swapping these two starts would change that order.
    runner->StartRoutine(menu(runner));
    runner->StartRoutine(init(runner));
    Frames(1);
    EXPECT_EQ(runner->notes, (std::vector<std::string>{"setup@1", "update@2", "menu@2", "gameplay@2"}));
}

TEST_F(Routines, AwaitingAHandleResumesAfterThatRoutineEnds) {
    auto child = [](Runner* r) -> Routine {
        co_await engine::NextFrame();
        co_await engine::NextFrame();
        r->Note("child");
    };
    auto parent = [child](Runner* r) -> Routine {
        // The child runs to its first wait inside this call, so the parent begins waiting on a
        // routine that is already under way.
        engine::RoutineHandle h = r->StartRoutine(child(r));
        co_await h;
        r->Note("parent");
    };
    runner->StartRoutine(parent(runner));
    runner->notes.clear();
    Frames(3);
    // The child's two waits end in frames 1 and 2. It finishes in frame 2, and the parent resumes
    // in frame 3, not in the same frame.
    EXPECT_EQ(runner->notes, (std::vector<std::string>{"update@1", "update@2", "child@2", "update@3", "parent@3"}));
}

TEST_F(Routines, StopByHandleAndStopOfItself) {
    auto forever = [](int* n) -> Routine {
        for (;;) {
            ++*n;
            co_await engine::NextFrame();
        }
    };
    int n = 0;
    auto handle = runner->StartRoutine(forever(&n));
    Frames(2);
    EXPECT_TRUE(handle.IsRunning());
    runner->StopRoutine(handle);
    EXPECT_FALSE(handle.IsRunning());
    Frames(2);
    // The start counts 1 and the two frames add 2. The two frames after the stop add nothing.
    EXPECT_EQ(n, 3);

    // The routine gets a pointer to its handle because the handle does not exist until
    // StartRoutine returns. By the first resume, "own" has been assigned.
    auto selfStop = [](Runner* r, engine::RoutineHandle* own, int* after) -> Routine {
        co_await engine::NextFrame();
        // A running coroutine cannot be destroyed in the middle of its body. It goes on to the
        // next wait and is never resumed from there, so "after" stays 0.
        r->StopRoutine(*own);
        co_await engine::NextFrame();
        ++*after;
    };
    engine::RoutineHandle own;
    int after = 0;
    own = runner->StartRoutine(selfStop(runner, &own, &after));
    Frames(3);
    EXPECT_EQ(after, 0);
    EXPECT_FALSE(own.IsRunning());
}

TEST_F(Routines, OwnerDestroyedOrDeactivatedStopsItsRoutines) {
    // The guard is a local of the coroutine, so its destructor runs when the coroutine's frame is
    // destroyed. This tells a routine that was freed from one that merely stopped resuming.
    struct Guard {
        int* freed;
        ~Guard() { ++*freed; }
    };
    auto counted = [](int* n, int* freed) -> Routine {
        Guard guard{freed};
        for (;;) {
            co_await engine::NextFrame();
            ++*n;
        }
    };
    int n = 0;
    int freed = 0;
    auto h1 = runner->StartRoutine(counted(&n, &freed));
    Frames(1);
    // No frame runs between the two calls, so the stop has to happen at the deactivation itself,
    // and activating again must not revive the routine. The count stays at the 1 from the frame
    // before.
    object->SetActive(false);
    object->SetActive(true);
    Frames(2);
    EXPECT_EQ(n, 1);
    EXPECT_FALSE(h1.IsRunning());
    EXPECT_EQ(freed, 1);

    runner->StartRoutine(counted(&n, &freed));
    // The second routine is destroyed before its first resume, so the count stays at 1 while the
    // guards freed go from 1 to 2.
    engine::DestroyImmediate(object);
    Frames(2);
    EXPECT_EQ(n, 1);
    EXPECT_EQ(freed, 2);
}

TEST_F(Routines, InactiveOwnerCannotStartAndErrorsAreLoggedNotThrown) {
    engine::LogCapture log;
    object->SetActive(false);
    bool done = false;
    // A refused start returns a handle that tests as false, and the reason goes to the log with
    // the object's name.
    EXPECT_FALSE(runner->StartRoutine(Sleep(&done, 0, false)));
    EXPECT_TRUE(log.ContainsSubstring(engine::LogLevel::Error, "'runner': it is inactive"));
    object->SetActive(true);

    auto throwing = []() -> Routine {
        co_await engine::NextFrame();
        // The throw comes after a wait, so it happens inside a frame and not inside StartRoutine.
        // Were it not caught there, it would leave the Frames call below and fail the test.
        throw std::runtime_error("boom");
    };
    auto h = runner->StartRoutine(throwing());
    Frames(2);
    EXPECT_FALSE(h.IsRunning());
    EXPECT_TRUE(log.ContainsSubstring(engine::LogLevel::Error, "boom"));
}
