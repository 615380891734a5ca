// The service: its manager object, KillAll, singular ids, fixed-step waits and the pool diagnostic.
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "tests/game/framework/wait/wait_fixture.h"

using Pello::WaitSystem::PelloWait;
using Pello::WaitSystem::Wait;
using wait_test::WaitFixture;

namespace {

using PelloWaitTest = WaitFixture;

// Checks the service that drives the waits. The first wait creates one manager object, which lives
// in the kept scene and passes over the live waits on frames and on fixed steps. The live list,
// the pool of retired records and the list of singular ids are static and shared by all waits, so
// the tests read them directly. A wait that ends leaves the live list and goes to the pool, and a
// singular one gives its id back. Several tests change these lists from inside a callback, while a
// pass is still walking them.
TEST_F(PelloWaitTest, TheFirstWaitMakesOneManagerKeptAcrossSceneLoads) {
    EXPECT_EQ(PelloWait::Instance(), nullptr);
    Wait::JustWait(1.0f);
    Wait::JustWait(1.0f);
    PelloWait* manager = PelloWait::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->gameObject().Name(), "Pello Wait");
    EXPECT_EQ(manager->gameObject().GetScene(), &engine::World::Current().Scenes().KeptScene());
    EXPECT_EQ(engine::World::Current().FindObjectsOfType<PelloWait>().size(), 1u);
}

TEST_F(PelloWaitTest, WaitsOutliveASceneReload) {
    runtime.world().Scenes().Register("GameScene", [](engine::Scene&) {});
    runtime.world().Scenes().LoadScene("GameScene");
    Frames(1);
    bool ended = false;
    Wait::JustWait(0.5f)->OnComplete([&] { ended = true; });
    Frames(5);
    runtime.world().Scenes().LoadScene("GameScene");
    // FramesUntil returns -1 at its limit, so a positive count means that the wait, begun before
    // the reload, still reached its end.
    EXPECT_GT(FramesUntil([&] { return ended; }), 0);
}

// KillAll must not create the manager as a side effect, so it can be called before any wait
// exists.
TEST_F(PelloWaitTest, KillAllWithoutAManagerDoesNothingAndMakesNone) {
    PelloWait::KillAll();
    Frames(2);
    EXPECT_EQ(PelloWait::Instance(), nullptr);
    EXPECT_TRUE(engine::World::Current().FindObjectsOfType<PelloWait>().empty());
}

TEST_F(PelloWaitTest, AfterKillAllNoCallbackRunsAndNewWaitsRunNormally) {
    int calls = 0;
    auto counted = [&] { ++calls; };
    Wait::JustWait(0.5f)->OnComplete(counted)->OnStart(counted)->OnPlay(counted);
    Wait::JustWait(1.0f, 5)->OnStepPlay(counted);
    PelloWait::WaitSequence()->Append(0.2f, counted)->Run();
    Frames(3);
    // Start, play and step callbacks may rightly have run in the first three frames, so the later
    // count is compared with this one and not with zero.
    const int before = calls;
    PelloWait::KillAll();
    Frames(100);
    EXPECT_EQ(calls, before);
    EXPECT_TRUE(PelloWait::ActiveWaits.empty());
    bool ended = false;
    Wait::JustWait(0.25f)->OnComplete([&] { ended = true; });
    // A wait of 0.25 s takes 16 frames of 1/64 s, so the earlier KillAll leaves no delay behind.
    EXPECT_EQ(FramesUntil([&] { return ended; }), 16);
}

// The start callback runs before the update callback of the same tick. Once it has killed
// everything, the tick must stop there, or the update of a dead wait would still run.
TEST_F(PelloWaitTest, KillAllFromInsideACallbackStopsTheRestOfThatTick) {
    std::vector<int> updates;
    Wait::CreateWait(1.0f, [&](float) { updates.push_back(1); })->OnStart([] { PelloWait::KillAll(); });
    Frames(3);
    EXPECT_TRUE(updates.empty());
}

TEST_F(PelloWaitTest, ALosingSingularWaitNeverTicksAndTheHolderRunsOn) {
    bool firstEnded = false;
    int loserCalls = 0;
    auto first = Wait::JustWait(0.5f)->OnComplete([&] { firstEnded = true; })->MakeSingular(7);
    auto loser = Wait::JustWait(0.1f)->OnStart([&] { ++loserCalls; })->MakeSingular(7);
    // When the id is taken, the newcomer is cancelled and the holder is left alone. The newcomer
    // is not marked singular, so its removal cannot release an id it never held.
    EXPECT_TRUE(loser->IsCanceled);
    EXPECT_FALSE(loser->IsSingular);
    Frames(1);
    EXPECT_FALSE(IsLive(loser));
    // The full 0.5 s is 32 frames, and one has already passed above.
    EXPECT_EQ(FramesUntil([&] { return firstEnded; }), 31);
    EXPECT_EQ(loserCalls, 0);
    EXPECT_TRUE(PelloWait::SingularIDS.empty());
}

// The id is still held while the holder's completion runs, so a wait that asks for it there is
// cancelled. A callback cannot restart its own singular wait this way; after the pass the id is
// free.
TEST_F(PelloWaitTest, TheIdIsReleasedOnlyAfterTheHoldersCompletion) {
    bool insideCanceled = false;
    Wait::JustWait(0.1f)->MakeSingular(7)->OnComplete(
        [&] { insideCanceled = Wait::JustWait(1.0f)->MakeSingular(7)->IsCanceled; });
    Frames(10);
    EXPECT_TRUE(insideCanceled);
    auto after = Wait::JustWait(1.0f)->MakeSingular(7);
    EXPECT_FALSE(after->IsCanceled);
}

// Both waits end on frame 16. The first releases id 7, then the callback of the second hands it to
// a new wait. If the first released its id again later in its retirement, it would remove the
// entry of the new holder.
TEST_F(PelloWaitTest, ARetiringHolderDoesNotTakeTheIdFromTheNextHolder) {
    std::shared_ptr<Wait> next;
    Wait::JustWait(0.25f)->MakeSingular(7);
    // Ends in the same pass, after the holder gave its id back.
    Wait::JustWait(0.25f)->OnComplete([&] { next = Wait::JustWait(5.0f)->MakeSingular(7); });
    Frames(20);
    ASSERT_TRUE(next);
    EXPECT_FALSE(next->IsCanceled);
    // Comparing the whole list also shows that the id is held once and not twice.
    EXPECT_EQ(PelloWait::SingularIDS, std::vector<int>{7});
    EXPECT_TRUE(Wait::JustWait(1.0f)->MakeSingular(7)->IsCanceled);
}

TEST_F(PelloWaitTest, FixedStepWaitsTickOnTheFixedStepAndRetireIntoThePool) {
    engine::Time::SetFixedDeltaTime(1.0f / 128.0f);
    bool ended = false;
    auto fixed = Wait::JustWait(0.25f)->RunOnFixedUpdate()->OnComplete([&] { ended = true; });
    // Two fixed steps per frame of 1/64 s.
    EXPECT_EQ(FramesUntil([&] { return ended; }), 16);
    // The pool keeps the very record this handle points to, so the handle of an ended wait refers
    // to a retired record and not to a running one.
    EXPECT_FALSE(IsLive(fixed));
    EXPECT_EQ(PelloWait::PoolOfWaits.size(), 1u);
    EXPECT_EQ(PelloWait::PoolOfWaits.front(), fixed);
}

// The message depends on the pool holding exactly 512 records, not on passing that number. At 513
// it falls silent again.
TEST_F(PelloWaitTest, APoolOfExactly512LogsOnEveryPass) {
    // One fixed step now matches one frame, so a frame holds one fixed pass and one frame pass.
    engine::Time::SetFixedDeltaTime(1.0f / 64.0f);
    for (int i = 0; i < 512; ++i) Wait::JustWait(0.0f)->RunOnFixedUpdate();
    engine::LogCapture log;
    const std::string warning = "Pooled Wait 512'yi aştı!!!!!!";
    Frames(1);  // the fixed pass fills the pool; the frame pass after it sees 512
    EXPECT_EQ(log.Count(engine::LogLevel::Error, warning), 1);
    EXPECT_EQ(PelloWait::Instance()->pooledWaitCount, 512);
    Frames(1);
    // In this frame the fixed pass and the frame pass both find 512 records, which adds two lines
    // to the first one.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, warning), 3);
    Wait::JustWait(0.0f)->RunOnFixedUpdate();
    Frames(1);  // its fixed pass still sees 512, then the pool grows past it
    Frames(3);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, warning), 4);
}

TEST_F(PelloWaitTest, AManagerRemadeByACallbackLeavesTheRunningPassSafe) {
    bool later = false;
    Wait::JustWait(1.0f / 64.0f)->OnComplete([&] {
        // The manager is destroyed while its own pass is still running, and the next line makes a
        // new one. The outer pass must therefore not rely on its manager after the callback
        // returns.
        engine::DestroyImmediate(&PelloWait::Instance()->gameObject());
        Wait::JustWait(0.25f)->OnComplete([&] { later = true; });
    });
    // Gives the interrupted pass another live wait besides the one whose callback destroys the
    // manager.
    Wait::JustWait(1.0f);
    EXPECT_GT(FramesUntil([&] { return later; }), 0);
    EXPECT_EQ(engine::World::Current().FindObjectsOfType<PelloWait>().size(), 1u);
}

// The handle outlives the wait's time in the live list, so a caller may kill it late; the call
// must not bring the record back.
TEST_F(PelloWaitTest, KillingARetiredWaitIsHarmless) {
    auto wait = Wait::JustWait(0.0f);
    Frames(2);
    PelloWait::Kill(wait);
    Frames(1);
    EXPECT_FALSE(IsLive(wait));
}

}  // namespace
