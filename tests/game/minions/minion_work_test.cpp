// A minion's work loop on a real site: speed, taking blocks, walking or climbing, placing, paying.
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/math3d.h"
#include "engine/render/null_renderer.h"
#include "tests/game/minions/minion_fixture.h"

namespace miniontest {
namespace {

// Follows single minions through their work loop: take blocks at the pile, walk or climb, place,
// get paid and come back. Most tests save an empty crew, build the tower up to the floor of
// interest and spawn one minion, so the next block and the deck it needs are known in advance.
// Track records the states a minion passes through, while other tests count frames or compare
// positions against speed and distance.
class MinionWork : public MinionScene {
protected:
    // The state running now and every state started after it, in order, up to the first Place;
    // states that end at once start within the frame of the one before. The legs of a move
    // through the decks, on a ladder, are seen from frame to frame (they last several frames here).
    std::vector<States> Track(MinionController* m, const std::function<bool()>& done, float seconds = 60.0f) {
        // Shared, because the handlers installed below stay in the machine's states after this
        // method has returned.
        auto seen = std::make_shared<std::vector<States>>();
        // What the next frame would do first: a new minion's Start builds its machine.
        engine::World::Current().RunStarts();
        // The current state has already started, so its handler will not report it; it is entered
        // by hand.
        seen->push_back(Running(*m));
        for (const auto& state : m->pelloStateMachine.states) {
            // Keeps the state's own start action, if it has one, because OnStart below puts the
            // recorder in its place.
            const Pello::StateMachine::StateAction start = state->isStart ? state->onStartAction : nullptr;
            state->OnStart([seen, no = state->StateNo, start] {
                // Recorded before the original action runs: that action may start the next state
                // at once, and the list would otherwise come out in reverse.
                seen->push_back(static_cast<States>(no));
                if (start) start();
            });
        }
        for (int i = 0; i < static_cast<int>(seconds * 30.0f) && !done(); ++i) {
            Frame();
            const States leg = m->CurrentState();
            // The ladder legs are read from CurrentState after each frame. A leg equal to the last
            // entry is not added again, so two climbs in a row with nothing recorded between them
            // count as one.
            if ((leg == States::ClimbUp || leg == States::ClimbDown) && leg != seen->back()) seen->push_back(leg);
        }
        const auto place = std::find(seen->begin(), seen->end(), States::Place);
        // Cuts off what started after the first Place, as the next state begins in that same
        // frame. Without a Place the whole list is returned.
        if (place != seen->end()) seen->erase(place + 1, seen->end());
        return *seen;
    }
    void ExpectStackLimit(int minionLevel, int stackLimit) {
        SaveCrew({0});
        Start(Tower(4, 4, 4));
        MinionController* m = TakingBlocks(minionLevel);
        std::vector<int> takenAt;
        // 150 frames are five seconds, enough for three blocks a second apart. Noting the frame of
        // each change in the number of pieces gives both the count and the spacing.
        for (int frame = 0; frame < 150 && m->CurrentState() == States::TakeBlock; ++frame) {
            const size_t before = m->pieces.size();
            Frame();
            if (m->pieces.size() != before) takenAt.push_back(frame);
        }
        ASSERT_EQ(static_cast<int>(takenAt.size()), stackLimit);
        for (size_t i = 1; i < takenAt.size(); ++i) EXPECT_NEAR(takenAt[i] - takenAt[i - 1], 30, 1);
        // With nothing built yet the blocks belong to the lowest floors, so no ladder is needed.
        EXPECT_EQ(m->CurrentState(), States::MoveToPlace);
        for (int i = 0; i < static_cast<int>(m->stacks.size()); ++i) {
            EXPECT_EQ(m->stacks[static_cast<size_t>(i)]->gameObject().ActiveSelf(), i < stackLimit);
        }
    }
    void ExpectIncomePerBlock(int minionLevel) {
        SaveCrew({0});
        Start(Tower(4, 4, 4));
        const double before = Money();
        TakingBlocks(minionLevel);
        ASSERT_TRUE(Until([&] { return building->openedVoxelCount >= 4; }, 120.0f));
        // Compares with the blocks opened so far and not with four, since a minion carrying
        // several may have placed more by then. Four blocks must bring exactly 12.
        EXPECT_DOUBLE_EQ(Money() - before, building->openedVoxelCount * kIncome);
    }
    // Starts the minion in the taking state, which skips the walk from the spawn area to the pile.
    MinionController* TakingBlocks(int minionLevel) {
        return Spawn(minionLevel, {0.5f, 0.0f, -10.0f}, [](MinionController& m) { m.currentState = States::TakeBlock; });
    }
};

TEST_F(MinionWork, SpeedIsLevelFactorTimesSpeedPowerTimesGameLevel) {
    // The stored level counts from zero, so 2 gives a factor of 3.
    SaveData::SetCurrentLevel(2);
    SaveCrew({0});
    Start(Tower(4, 4, 4), 2.0);
    MinionController* m = Spawn(2, crew->GetSpawnPoint());
    // One frame lets the new minion start before its speeds are read.
    Frame();
    // Speed power 2, level factor 1.5 and game level factor 3 give 9 units a second, for walking
    // and climbing alike.
    EXPECT_FLOAT_EQ(m->moveSpeed(), 2.0f * 1.5f * 3.0f);
    EXPECT_FLOAT_EQ(m->climbSpeed(), 9.0f);

    ASSERT_TRUE(Until([&] { return Running(*m) == States::MoveToPile; }));
    const glm::vec3 from = m->transform().Position();
    // Height is left out, as the walk to the pile is along the ground. The target is read from the
    // leg's own data once the leg has begun.
    const float distance = glm::length(glm::vec2(m->LegData<MinionController::PileVisit>().pilePos.x - from.x, m->LegData<MinionController::PileVisit>().pilePos.z - from.z));
    int frames = 0;
    while (Running(*m) == States::MoveToPile && frames < 600) {
        Frame();
        ++frames;
    }
    // Allows two and a half frames for the frame in which the walk starts and the one in which it
    // ends.
    EXPECT_NEAR(frames / 30.0f, distance / 9.0f, 2.5f / 30.0f);
}

TEST_F(MinionWork, WithStackLimitThreeTakesThreeBlocksOneSecondApartThenLeaves) { ExpectStackLimit(1, 3); }

TEST_F(MinionWork, WithStackLimitOneLeavesWithTheFirstBlock) { ExpectStackLimit(0, 1); }

TEST_F(MinionWork, RunningOutOfBlocksWithTwoCarriedGoesStraightToTheBuilding) {
    SaveCrew({0});
    Start(Tower(4, 4, 2));
    // The tower has 32 voxels, so two are left for a minion that could carry three.
    Take(30);
    MinionController* m = TakingBlocks(1);
    ASSERT_TRUE(Until([&] { return m->pieces.size() == 2; }));
    int frames = 0;
    while (m->CurrentState() == States::TakeBlock && frames < 60) {
        Frame();
        ++frames;
    }
    // The minion finds out that the supply is empty only when it reaches for the third block, one
    // second after the second.
    EXPECT_NEAR(frames, 30, 1) << "leaves when the next block is due";
    EXPECT_EQ(m->pieces.size(), 2u);
    // Blocks 30 and 31 are the last two of floor 1, as each floor has 16.
    EXPECT_EQ(m->pieces[0]->VoxelID.x, 1);
    EXPECT_EQ(m->CurrentState(), States::MoveBuilding);
}

TEST_F(MinionWork, AFloorThreeBlockIsWalkedTo) {
    SaveCrew({0});
    Start(Tower(4, 4, 8));
    // 48 voxels fill floors 0 to 2. The next block is on floor 3, the highest one still served
    // from the ground.
    Build(48);
    MinionController* m = TakingBlocks(0);
    const auto seen = Track(m, [&] { return building->openedVoxelCount == 49; });
    EXPECT_EQ(seen, (std::vector<States>{States::TakeBlock, States::MoveToPlace, States::Place}));
    EXPECT_EQ(m->scaffold.currentPlatformFloor, 0);
    EXPECT_TRUE(building->voxelFloors[3].VoxelPieces[0]->IsOpened);
}

TEST_F(MinionWork, AFloorFourBlockIsClimbedTo) {
    SaveCrew({0});
    Start(Tower(4, 4, 8));
    // One floor more than in the test above: 64 voxels fill floors 0 to 3, and floor 4 needs deck
    // 1, so the ladder legs appear.
    Build(64);
    MinionController* m = TakingBlocks(0);
    const auto seen = Track(m, [&] { return building->openedVoxelCount == 65; });
    EXPECT_EQ(seen, (std::vector<States>{States::TakeBlock, States::MoveBuilding, States::ClimbUp, States::MoveToPlace,
                                         States::Place}));
    EXPECT_EQ(m->scaffold.currentPlatformFloor, 1);
    EXPECT_TRUE(building->voxelFloors[4].VoxelPieces[0]->IsOpened);
}

TEST_F(MinionWork, AMergedMinionWalksToAFloorFourBlock) {
    SaveCrew({0});
    Start(Tower(4, 4, 8));
    Build(64);
    const auto taken = Take(1);
    // Merge pieces make the minion begin with its intro, here from 5 units up. The block is the
    // same as in the climbing test, but no ladder leg is expected.
    MinionController* m = Spawn(1, {0.0f, 5.0f, -12.0f}, [&](MinionController& minion) { minion.AddMergePieces(taken); });
    const auto seen = Track(m, [&] { return building->openedVoxelCount == 65; });
    EXPECT_EQ(seen, (std::vector<States>{States::Intro, States::MoveToPlace, States::Place}));
}

TEST_F(MinionWork, ClimbsDownEveryPathItClimbedNewestFirst) {
    SaveCrew({0});
    Start(Tower(4, 4, 12));
    // 128 voxels fill floors 0 to 7, so the next block is on floor 8, which is reached from deck 2
    // over two ladders.
    Build(128);
    MinionController* m = TakingBlocks(0);
    std::vector<int> floors{m->scaffold.currentPlatformFloor};
    std::vector<float> heights{0.0f};
    std::vector<glm::vec3> descentsFrom;
    for (int i = 0; i < 60 * 30 && Running(*m) != States::MoveToPile; ++i) {
        const States before = m->CurrentState();
        Frame();
        // The height is noted in the very frame the floor number changes, which shows whether the
        // number and the real position change together.
        if (m->scaffold.currentPlatformFloor != floors.back()) {
            floors.push_back(m->scaffold.currentPlatformFloor);
            heights.push_back(m->transform().Position().y);
        }
        // Only the switch into ClimbDown counts, so each descent gives one position: the one where
        // it began.
        if (before != States::ClimbDown && m->CurrentState() == States::ClimbDown) descentsFrom.push_back(m->transform().Position());
    }
    EXPECT_EQ(floors, (std::vector<int>{0, 1, 2, 1, 0}));
    ASSERT_EQ(descentsFrom.size(), 2u);
    // Each descent starts at the top of the path it came up by, the upper one first.
    EXPECT_NEAR(descentsFrom[0].x, level->ClimbPaths[1].EndPosition.x, 0.05f);
    EXPECT_NEAR(descentsFrom[0].z, level->ClimbPaths[1].EndPosition.z, 0.05f);
    EXPECT_NEAR(descentsFrom[1].z, level->ClimbPaths[0].EndPosition.z, 0.05f);
    // Every path climbed has been removed again, so the next trip starts with an empty list.
    EXPECT_TRUE(m->scaffold.climbPaths.empty());
    // Each floor is reached at its deck's height: up 4, 8, down 4 and the ground.
    EXPECT_EQ(heights, (std::vector<float>{0.0f, 4.0f, 8.0f, 4.0f, 0.0f}));
}

TEST_F(MinionWork, PlaceStartsTheNextStateInItsOwnFrame) {
    SaveCrew({0});
    Start(Tower(4, 4, 8));
    Build(64);
    const auto taken = Take(1);
    const glm::vec3 at = taken[0]->FinalPos();
    // Stands the minion on deck 1 directly at the block's final x and z, so hardly any walk comes
    // before the placing.
    MinionController* m = Spawn(0, {at.x, 4.0f, at.z}, [&](MinionController& minion) {
        minion.AddMergePieces(taken);
        minion.scaffold.currentPlatformFloor = 1;
        minion.currentState = States::MoveToPlace;
    });
    ASSERT_TRUE(Until([&] { return taken[0]->IsOpened; }, 2.0f));
    // Until stops right after the frame that opened the block, so this state must have started
    // within that frame.
    EXPECT_EQ(Running(*m), States::MoveToEdge);
    EXPECT_TRUE(m->busy) << "the edge walk is under way";
    EXPECT_TRUE(m->motion.autoClimb) << "its start has run";
}

// A fast minion's trip up and down lasts as long as its walks and climbs, not a frame a leg.
TEST_F(MinionWork, AFastTripUpTheDecksTakesItsDistanceOverItsSpeed) {
    SaveCrew({0});
    // At 400 units a second a minion covers about 13 units a frame. The way up alone is five
    // climbs of 4 and four walks of 1, 24 units, so several legs have to be finished inside one
    // frame.
    Start(Tower(4, 4, 24), 400.0);
    Build(4 * 4 * 20);
    MinionController* m = TakingBlocks(0);
    ASSERT_TRUE(Until([&] { return m->CurrentState() == States::MoveBuilding; }, 5.0f));
    int frames = 0;
    while (building->openedVoxelCount == 4 * 4 * 20 && frames < 300) {
        Frame();
        ++frames;
    }
    ASSERT_EQ(building->openedVoxelCount, 4 * 4 * 20 + 1);
    EXPECT_EQ(m->scaffold.currentPlatformFloor, 5);
    EXPECT_LE(frames, 3) << "five decks climbed; a frame a leg would take ten";
}

// Which way the rig faces is only for the look: a headless run leaves it alone, and once pictures
// are drawn again the minion faces its walk.
TEST_F(MinionWork, TheRigFacesItsWalkOnlyWhilePicturesAreDrawn) {
    SaveCrew({0});
    Start(Tower(4, 4, 8));
    Build(64);
    MinionController* m = TakingBlocks(0);
    // The facing is kept on this child transform, separate from the transform that moves the
    // minion.
    engine::Transform& rig = *m->visual;
    {
        // The run counts as headless for as long as this object lives; the end of the block is
        // what turns drawing on again.
        const engine::NullRenderer headless;
        const glm::quat kept = rig.LocalRotation();
        int turned = 0;
        for (int i = 0; i < 60 * 30 && building->openedVoxelCount == 64; ++i) {
            Frame();
            if (rig.LocalRotation() != kept) ++turned;
        }
        // Without this the count of zero turns would prove nothing, since a minion that never
        // moved would not turn either.
        ASSERT_EQ(building->openedVoxelCount, 65) << "walked, climbed and placed its block";
        EXPECT_EQ(turned, 0);
    }
    bool facedItsWalk = false;
    for (int i = 0; i < 20 * 30 && !facedItsWalk; ++i) {
        const glm::vec3 from = m->transform().Position();
        Frame();
        glm::vec3 step = m->transform().Position() - from;
        step.y = 0.0f;
        // Frames in which the rig is not meant to follow the walk are skipped, and so are those
        // without a step, because a vector of almost no length has no direction to compare.
        if (!m->motion.autoRotate || glm::length(step) < 1e-3f) continue;
        const glm::vec3 forward = rig.Rotation() * engine::kForward;
        // A dot product above 0.99 means within about 8 degrees. One such frame is enough, as the
        // rig may need some time to turn.
        facedItsWalk = glm::dot(glm::normalize(step), glm::normalize(glm::vec3(forward.x, 0.0f, forward.z))) > 0.99f;
    }
    EXPECT_TRUE(facedItsWalk);
}

TEST_F(MinionWork, EachPlacedBlockPaysTheIncomeValueOnceAtLevelZero) { ExpectIncomePerBlock(0); }

// The top level carries three blocks a trip, so this also shows that the pay is per block and not
// per trip or per level.
TEST_F(MinionWork, EachPlacedBlockPaysTheIncomeValueOnceAtTheTopLevel) { ExpectIncomePerBlock(3); }

}  // namespace
}  // namespace miniontest
