// The building completed mid-work: every minion ends on the ground at a spawn point, dancing.
#include <algorithm>
#include <cmath>

#include "engine/anim/animator.h"
#include "tests/game/minions/minion_fixture.h"

namespace miniontest {
namespace {

// Checks what a minion does when the last voxel is placed while it is in the middle of something
// else. Each test brings one minion to a chosen point of its work loop, completes the building
// from the test, then steps frames until the minion dances inside the spawn area. Where the minion
// stands decides the way there: on a ladder it first finishes the descent, on the ground it leaves
// at once, and on a deck it drops before it runs.
class MinionFinish : public MinionScene {
protected:
    static constexpr int kTowerVoxels = 4 * 4 * 8;

    // A level-0 minion that fetches the first block of voxel floor 4 and climbs for it.
    MinionController* ClimbingForFloorFour() {
        // Stores an explicit zero, since an empty save gives the player one starting minion, which
        // would take blocks as well.
        SaveCrew({0});
        Start(Tower(4, 4, 8), 2.0);
        // 64 voxels fill floors 0 to 3 (16 each), so the next one handed out lies on floor 4, the
        // first that needs the deck at y = 4.
        Build(64);
        return Spawn(0, {0.5f, 0.0f, -10.0f}, [](MinionController& m) { m.currentState = States::TakeBlock; });
    }
    // Counts what is still to be handed out, not what is still to be placed. With floors 0 to 3
    // built and one block taken it is 128 - 1 - 64 = 63, so the building only completes if the
    // minion has placed its own block before the call.
    void FinishBuilding() { Build(kTowerVoxels - building->currentVoxelId - 16 * building->CurrentFloorId()); }
    // Needs both the state and the animator's clip, so a minion that entered the state without
    // playing it does not count.
    static bool Dancing(const MinionController& m) {
        const auto* animator = m.gameObject().GetComponent<engine::Animator>();
        return m.CurrentState() == States::Dance && animator && animator->IsInState("dance");
    }
    static glm::vec2 Flat(const MinionController& m) {
        const glm::vec3 p = m.transform().Position();
        return {p.x, p.z};
    }
};

TEST_F(MinionFinish, WhileClimbingDownItFinishesTheDescentThenRunsToASpawnPoint) {
    MinionController* m = ClimbingForFloorFour();
    // The deck is at y = 4, so below 3.5 the minion is on the ladder itself and its x and z can
    // serve as the ladder's.
    ASSERT_TRUE(Until([&] { return m->CurrentState() == States::ClimbDown && m->transform().Position().y < 3.5f; }, 60.0f));
    const glm::vec2 ladder = Flat(*m);
    FinishBuilding();
    ASSERT_EQ(building->openedVoxelCount, kTowerVoxels);
    EXPECT_TRUE(m->isBuildingFinished);
    EXPECT_NE(m->exit, MinionController::Exit::FinishRun);

    float offLadder = 0.0f;
    ASSERT_TRUE(Until([&] {
        // Until calls this once before every frame, which makes it a sampler: the largest sideways
        // distance is kept for as long as the minion is above the ground.
        if (m->transform().Position().y > 1e-4f) offLadder = std::max(offLadder, glm::distance(Flat(*m), ladder));
        return m->scaffold.currentPlatformFloor == 0;
    }, 5.0f));
    EXPECT_NEAR(m->transform().Position().y, 0.0f, 1e-4f);
    EXPECT_LT(offLadder, 1e-3f) << "came straight down the ladder";
    ASSERT_TRUE(Until([&] { return Dancing(*m); }, 5.0f));
    EXPECT_TRUE(InSpawnArea(m->transform().Position()));
}

TEST_F(MinionFinish, WhileWalkingToThePileItRunsToASpawnPointAtOnce) {
    SaveCrew({1});
    Start(Tower(4, 4, 4), 2.0);
    MinionController* m = crew->currentMinions[0].Get();
    ASSERT_TRUE(Until([&] { return Running(*m) == States::MoveToPile; }));
    Seconds(0.5f);
    Build(64);
    // No frame has run since Build, so the exit must have been chosen within the placing of the
    // last voxel.
    EXPECT_EQ(m->exit, MinionController::Exit::FinishRun);
    EXPECT_TRUE(m->IsMachineStopped());
    const glm::vec2 from = Flat(*m);
    Frame();
    // One frame is 1/30 s, so a run at 20 units a second covers about 0.67; the walk before it,
    // with a Speed power of 2, was far slower.
    EXPECT_NEAR(glm::distance(Flat(*m), from), 20.0f / 30.0f, 0.05f) << "at the finish run's speed";
    bool tookBlock = false;
    ASSERT_TRUE(Until([&] {
        tookBlock = tookBlock || Running(*m) == States::TakeBlock;
        return Dancing(*m);
    }, 3.0f));
    EXPECT_FALSE(tookBlock);
    EXPECT_TRUE(InSpawnArea(m->transform().Position()));
}

TEST_F(MinionFinish, HighUpInDanceItDropsToTheGroundThenRuns) {
    MinionController* m = ClimbingForFloorFour();
    ASSERT_TRUE(Until([&] { return Running(*m) == States::MoveToEdge; }, 60.0f));
    FinishBuilding();
    ASSERT_TRUE(Until([&] { return Running(*m) == States::Dance; }, 10.0f));
    ASSERT_GT(m->transform().Position().y, 3.0f);
    const glm::vec2 edge = Flat(*m);
    int frames = 0;
    // The limit of 30 frames makes a minion that never drops fail the check below instead of
    // hanging the test.
    while (m->transform().Position().y > 1e-4f && frames < 30) {
        Frame();
        ++frames;
    }
    EXPECT_NEAR(frames, 9, 1) << "0.3 seconds";
    EXPECT_NEAR(glm::distance(Flat(*m), edge), 0.0f, 1e-3f) << "dropped straight down before running";
    ASSERT_TRUE(Until([&] { return Dancing(*m); }, 5.0f));
    EXPECT_TRUE(InSpawnArea(m->transform().Position()));
}

TEST_F(MinionFinish, AMinionStartingOnAFinishedBuildingGoesStraightToDance) {
    SaveCrew({1});
    // Must be stored before Start, so that the scene already loads with the building complete.
    SaveData::SetCurrentModelRatio(1.0f);
    Start(Tower(4, 4, 4));
    MinionController* m = crew->currentMinions[0].Get();
    ASSERT_TRUE(Until([&] { return Dancing(*m); }, 5.0f));
    EXPECT_TRUE(m->pieces.empty());
    EXPECT_TRUE(InSpawnArea(m->transform().Position()));
}

}  // namespace
}  // namespace miniontest
