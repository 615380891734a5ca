// Handing out and placing voxels, the finished model, the "Tap Tap!" end phase and the final save.
#include <algorithm>
#include <vector>

#include "tests/game/site/site_fixture.h"

namespace {

using sitetest::SiteScene;
using sitetest::Tower;

class BuildingPlay : public SiteScene {
protected:
    // Empties the hand-out without placing anything. The pieces come back in hand-out order, and
    // each still needs its own AddVoxel to count as built.
    std::vector<VoxelPiece*> TakeAll() {
        std::vector<VoxelPiece*> taken;
        while (VoxelPiece* piece = building->GiveVoxel()) taken.push_back(piece);
        return taken;
    }
};

}  // namespace

TEST_F(BuildingPlay, GiveVoxelWalksFloorByFloorAndEndsWithNothing) {
    Start(Tower(2, 1, 3));
    UntilSetUp();
    std::vector<glm::ivec2> ids;
    for (VoxelPiece* piece : TakeAll()) {
        ids.push_back(piece->VoxelID);
        EXPECT_FALSE(piece->IsOpened);
    }
    // An ID holds the floor first and then the index within that floor, so two pieces on each of
    // three floors run from (0, 0) to (2, 1).
    EXPECT_EQ(ids, (std::vector<glm::ivec2>{{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}, {2, 1}}));
    EXPECT_EQ(building->GiveVoxel(), nullptr);
    // Handing a piece out does not count it; the count moves only when AddVoxel reports it placed.
    EXPECT_EQ(building->openedVoxelCount, 0);
}

TEST_F(BuildingPlay, PlacingShowsTheVoxelAndSavesTheShare) {
    Start(Tower(2, 2, 2));
    UntilSetUp();
    VoxelPiece* piece = building->GiveVoxel();
    building->AddVoxel(piece->VoxelID);
    EXPECT_TRUE(piece->IsOpened);
    EXPECT_TRUE(piece->voxCollider->Enabled());
    EXPECT_TRUE(building->Volume()->IsOpen(piece->Cell()));
    EXPECT_EQ(building->voxelFloors[0].OpenedPieces, 1);
    // One voxel placed out of 2 x 2 x 2 gives a share of 1/8.
    EXPECT_FLOAT_EQ(SaveData::CurrentModelRatio(), 1.0f / 8.0f);
    // A second report of the same voxel, or an unknown one, counts nothing.
    building->AddVoxel(piece->VoxelID);
    building->AddVoxel({5, 0});
    EXPECT_EQ(building->openedVoxelCount, 1);
    EXPECT_EQ(logs.Count(engine::LogLevel::Error, "BuildingManager: AddVoxel for unknown voxel (5, 0)"), 1);
}

TEST_F(BuildingPlay, TheWholeModelBuiltOutOfOrderRunsTheEndPhaseAndCompletesTheLevel) {
    // Starts from a level other than the first, so the step to 3 checked below shows that the
    // stored number was advanced.
    SaveData::SetCurrentLevel(2);
    Start(Tower(2, 2, 9));  // voxel floors 0-8: platforms at floors 4 and 8
    UntilSetUp();
    int finished = 0;
    building->OnBuildingFinish.Subscribe([&] { ++finished; });
    std::vector<VoxelPiece*> pieces = TakeAll();
    ASSERT_EQ(pieces.size(), 36u);
    EXPECT_TRUE(sitetest::Drawn(*platforms->platforms[1], *platforms->platforms[1]->parts[0]));
    // Placed from the top down, which shows that the finish depends on how many voxels are placed
    // and not on which comes last.
    std::reverse(pieces.begin(), pieces.end());
    for (VoxelPiece* piece : pieces) building->AddVoxel(piece->VoxelID);
    EXPECT_EQ(logs.Count(engine::LogLevel::Error, "Bina bitti"), 1);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(time->canSpeedUp);
    EXPECT_FLOAT_EQ(SaveData::CurrentModelRatio(), 1.0f);

    // Brackets the wait before the end phase: not begun after 0.9 s, begun by 1.1 s.
    Seconds(0.9f);
    EXPECT_FALSE(building->didLevelEndRoutineStart);
    Seconds(0.2f);
    EXPECT_TRUE(building->didLevelEndRoutineStart);
    // The next level and a zero share are saved as the end phase begins, while both platforms
    // still stand and the state is not yet LevelCompleted.
    EXPECT_EQ(SaveData::CurrentLevel(), 3);
    EXPECT_EQ(SaveData::CurrentModelRatio(), 0.0f);
    // The pile shrank away meanwhile.
    EXPECT_FALSE(bricks->brickAreas[0]->brickPivot->gameObject().ActiveSelf());

    // Kept as pointers because each tap moves a platform out of this list and into
    // destroyedPlatforms, the last one first.
    PlatformController* top = platforms->platforms[1].Get();
    PlatformController* bottom = platforms->platforms[0].Get();
    Tap();
    ASSERT_EQ(platforms->platforms.size(), 1u);
    EXPECT_EQ(platforms->destroyedPlatforms[0].Get(), top);
    // No longer kinematic, so physics now moves the part.
    EXPECT_FALSE(top->parts.back()->rb->IsKinematic());
    EXPECT_NE(GameManager::CurrentState(), GameStates::LevelCompleted);
    Tap();
    EXPECT_TRUE(platforms->platforms.empty());
    EXPECT_EQ(platforms->destroyedPlatforms[1].Get(), bottom);
    EXPECT_EQ(GameManager::CurrentState(), GameStates::LevelCompleted);
    EXPECT_FALSE(building->didLevelEndRoutineStart);
    // Still one, so the end phase and the taps did not set off the finish a second time.
    EXPECT_EQ(logs.Count(engine::LogLevel::Error, "Bina bitti"), 1);
}

TEST_F(BuildingPlay, TouchesOutsideGameplayDestroyNothing) {
    Start(Tower(2, 2, 5));
    UntilSetUp();
    for (VoxelPiece* piece : TakeAll()) building->AddVoxel(piece->VoxelID);
    Seconds(1.1f);
    ASSERT_TRUE(building->didLevelEndRoutineStart);
    // The end phase is already waiting for taps, so the state alone makes this one count for
    // nothing. The same tap back in Gameplay destroys the only platform.
    GameManager::SetCurrentState(GameStates::MainMenu);
    Tap();
    EXPECT_EQ(platforms->platforms.size(), 1u);
    GameManager::SetCurrentState(GameStates::Gameplay);
    Tap();
    EXPECT_TRUE(platforms->platforms.empty());
    EXPECT_EQ(GameManager::CurrentState(), GameStates::LevelCompleted);
}

TEST_F(BuildingPlay, ALevelWithoutPlatformsCompletesOnTheEndPhasesFirstFrame) {
    // Three floors are too few for a platform, the first of which comes at floor 4, so nothing is
    // left to tap away.
    Start(Tower(2, 1, 3));
    UntilSetUp();
    for (VoxelPiece* piece : TakeAll()) building->AddVoxel(piece->VoxelID);
    Seconds(1.0f);
    Frame(2);
    EXPECT_EQ(GameManager::CurrentState(), GameStates::LevelCompleted);
}

TEST_F(BuildingPlay, FinishedFloorsLoseCollidersAndInteriorsAsTheHandOutClimbs) {
    Start(Tower(3, 3, 6));
    UntilSetUp();
    // Fills floors 0 to 3 with nine voxels each. Nothing is culled yet, because that waits for the
    // first piece of floor 4 to be handed out.
    for (int i = 0; i < 4 * 9; ++i) building->AddVoxel(building->GiveVoxel()->VoxelID);
    EXPECT_FALSE(Piece(0, 4)->IsCulled());
    // The first piece of floor 4 begins platform floor 1.
    building->GiveVoxel();
    for (int f = 0; f < 4; ++f) {
        for (int i = 0; i < 9; ++i) {
            EXPECT_FALSE(Piece(f, i)->voxCollider->Enabled());
            // Only the centre has pieces on all four sides; edges have three or fewer.
            EXPECT_EQ(Piece(f, i)->IsCulled(), i == 4) << f << "/" << i;
        }
    }
    EXPECT_TRUE(sitetest::Drawn(*platforms->platforms[0], *platforms->platforms[0]->parts[0]));
}

TEST_F(BuildingPlay, AnInteriorPieceCulledWhileCarriedCountsButStaysUnseen) {
    Start(Tower(3, 3, 6));
    UntilSetUp();
    // Places 31 voxels: 27 on the lower three floors and indices 0 to 3 of floor 3. The next one
    // handed out is index 4, the centre.
    for (int i = 0; i < 4 * 9 - 5; ++i) building->AddVoxel(building->GiveVoxel()->VoxelID);
    // The rest of floor 3, the centre among them, is carried when floor 4 begins.
    std::vector<VoxelPiece*> carried;
    for (int i = 0; i < 5; ++i) carried.push_back(building->GiveVoxel());
    building->GiveVoxel();
    VoxelPiece* centre = Piece(3, 4);
    ASSERT_TRUE(centre->IsCulled());
    for (VoxelPiece* piece : carried) building->AddVoxel(piece->VoxelID);
    // The culled centre is counted with the rest; otherwise the building could never reach its
    // full count and finish.
    EXPECT_EQ(building->openedVoxelCount, 4 * 9);
    EXPECT_TRUE(centre->IsOpened);
    EXPECT_FALSE(building->Volume()->IsOpen(centre->Cell()));
    EXPECT_FALSE(centre->voxCollider->Enabled());
    // A corner placed just as late does show, so being carried is not what hides a piece.
    EXPECT_TRUE(building->Volume()->IsOpen(Piece(3, 8)->Cell()));
}

TEST_F(BuildingPlay, TheTopFloorIsNeverHidden) {
    Start(Tower(3, 3, 4));
    UntilSetUp();
    // The range takes in floor 3 as well, but as the top floor it keeps its centre, which would be
    // seen from above.
    building->CloseUnSeenVoxels(0, 3);
    for (int f = 0; f < 4; ++f) EXPECT_EQ(Piece(f, 4)->IsCulled(), f != 3) << f;
    // A range that runs backwards only has to return; no check follows it.
    building->CloseUnSeenVoxels(2, 1);
}

TEST_F(BuildingPlay, LeavingTheSceneSavesTheShareOrZeroOnceFinished) {
    Start(Tower(2, 2, 2));
    UntilSetUp();
    for (int i = 0; i < 3; ++i) building->AddVoxel(building->GiveVoxel()->VoxelID);
    // Overwrites the share saved while placing, so the 3/8 read below can only have been written
    // as the building was destroyed.
    SaveRatio(0.9f);
    engine::DestroyImmediate(&building->gameObject());
    EXPECT_FLOAT_EQ(SaveData::CurrentModelRatio(), 3.0f / 8.0f);
}
