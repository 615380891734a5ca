// Building set-up: hidden pieces in build order, the per-frame creation limit and every restore case.
#include <cmath>
#include <string>
#include <vector>

#include "tests/game/site/site_fixture.h"

namespace {

using sitetest::SiteScene;
using sitetest::Tower;

class BuildingSetUp : public SiteScene {};

}  // namespace

TEST_F(BuildingSetUp, MakesOneHiddenPiecePerVoxelInBuildOrderThenStartsTheGame) {
    std::vector<GameStates> states;
    // Subscribed before Start, so that the MainMenu state is caught as well as the Gameplay state
    // that follows set-up.
    const auto id = GameManager::OnGameStateChange.Subscribe([&](GameStates s) { states.push_back(s); });
    Start(Tower(3, 2, 5));
    EXPECT_EQ(building->totalVoxelCount, 30);
    EXPECT_FALSE(building->IsSetUp());
    UntilSetUp();
    // The callback writes into a local vector, so it has to leave the static event before this
    // function returns.
    GameManager::OnGameStateChange.Unsubscribe(id);
    EXPECT_EQ(states, (std::vector<GameStates>{GameStates::MainMenu, GameStates::Gameplay}));
    for (int f = 0; f < 5; ++f) {
        const VoxelFloor& floor = building->voxelFloors[static_cast<size_t>(f)];
        ASSERT_EQ(floor.VoxelPieces.size(), 6u);
        for (int i = 0; i < 6; ++i) {
            const VoxelPiece* piece = Piece(f, i);
            EXPECT_EQ(piece->FinalPos(), floor.VoxelDatas[static_cast<size_t>(i)].Position);
            // Build order runs along x first: piece 4 of a floor 3 wide sits at (4 % 3, 4 / 3) =
            // (1, 1).
            EXPECT_EQ(piece->CoordID, glm::ivec2(i % 3, i / 3));
            EXPECT_FALSE(piece->IsOpened);
            EXPECT_FALSE(piece->voxCollider->Enabled());
            // Colours alternate like a chessboard and shift by one with each floor: piece 4 has
            // colour 0 on floor 0 and colour 1 on floor 1.
            EXPECT_EQ(piece->finalMaterial->GetColor(), level->Colors[static_cast<size_t>((i % 3 + i / 3 + f) % 2)]);
            EXPECT_EQ(piece->transform().Parent()->Parent(), &building->transform());
        }
    }
    EXPECT_EQ(building->Volume()->OpenCount(), 0);
    EXPECT_EQ(building->materials.size(), 2u);
}

TEST_F(BuildingSetUp, CreatesAtMostAThousandPiecesPerFloorPerFrame) {
    auto levelData = Tower(50, 50, 1);
    levelData->VoxelFloors.push_back(Tower(2, 2, 2)->VoxelFloors[1]);
    Start(levelData);
    // Both floors start at once; the big one pauses after each thousand.
    EXPECT_EQ(building->voxelFloors[0].VoxelPieces.size(), 1000u);
    // The limit counts for each floor on its own, so the small floor is complete in the first
    // frame and does not wait for the big one.
    EXPECT_EQ(building->voxelFloors[1].VoxelPieces.size(), 4u);
    Frame();
    EXPECT_EQ(building->voxelFloors[0].VoxelPieces.size(), 2000u);
    UntilSetUp();
    EXPECT_EQ(building->voxelFloors[0].VoxelPieces.size(), 2500u);
}

// Saved ratio -> opened count, hand-out position and floors opened whole.
struct RestoreCase {
    const char* name;
    int floors;
    float ratio;
    int opened;
    // Floor and index of the next voxel to hand out. With floors of 6, 14 opened voxels fill two
    // floors and two places, which gives floor 2, index 2. Exactly 6 give floor 1, index 0, not
    // floor 0, index 6.
    int floorId;
    int voxelId;
};

class BuildingRestore : public SiteScene, public ::testing::WithParamInterface<RestoreCase> {};

TEST_P(BuildingRestore, OpensTheFirstVoxelsInBuildOrder) {
    const RestoreCase& c = GetParam();
    // 2 x 3 floors of 6, but for 13 of 22: floors of 10, 12.
    auto levelData = Tower(3, 2, c.floors);
    // Floors of unequal size show that the position follows each floor's own count. Twelve opened
    // voxels fill the floor of 10 and leave 2 for the next, hence floor 1, index 2.
    if (c.floors == 2) {
        levelData = Tower(5, 2, 1);
        levelData->VoxelFloors.push_back(Tower(4, 3, 2)->VoxelFloors[1]);
    }
    // The ratio must be saved before Start, because set-up turns it into the pieces that begin
    // opened.
    SaveRatio(c.ratio);
    Start(levelData);
    UntilSetUp();
    EXPECT_EQ(building->openedVoxelCount, c.opened);
    EXPECT_EQ(building->CurrentFloorId(), c.floorId);
    EXPECT_EQ(building->currentVoxelId, c.voxelId);
    // The opened total is held in three places: the building's counter, the flags of the pieces
    // and the volume. All three have to agree after a restore.
    int opened = 0;
    for (int f = 0; f < static_cast<int>(building->voxelFloors.size()); ++f) opened += OpenedOnFloor(f);
    EXPECT_EQ(opened, c.opened);
    EXPECT_EQ(building->Volume()->OpenCount(), c.opened);
}

// The count is rounded down. The float nearest to 13/22 lies slightly below it, and times 22 it
// gives about 12.999999, so 12 voxels open. A negative ratio or one that is not a number counts as
// no progress.
INSTANTIATE_TEST_SUITE_P(
    Cases, BuildingRestore,
    ::testing::Values(RestoreCase{"RatioZero", 3, 0.0f, 0, 0, 0},
                      RestoreCase{"FullFirstFloor", 3, 6.0f / 18.0f, 6, 1, 0},
                      RestoreCase{"ThirteenOfTwentyTwoGivesTwelve", 2, 13.0f / 22.0f, 12, 1, 2},
                      RestoreCase{"IntoTheThirdFloor", 3, 14.0f / 18.0f, 14, 2, 2},
                      RestoreCase{"NegativeStartsAfresh", 3, -0.25f, 0, 0, 0},
                      RestoreCase{"NotANumberStartsAfresh", 3, std::nanf(""), 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Interior pieces are culled; every piece keeps its place in the floor lists.
bool Interior(const VoxelPiece* piece) { return piece->CoordID == glm::ivec2(1, 1); }

// The ratio stands for 83 of 108 voxels: nine full floors of 9 and two pieces on floor 9.
TEST_F(BuildingSetUp, RestoreOntoFloorNineDropsCollidersAndInteriorsOfFloorsZeroToSeven) {
    // 3 x 3 floors: only the centre piece of each floor is surrounded.
    SaveRatio((9 * 9 + 2) / 108.0f);
    Start(Tower(3, 3, 12));
    UntilSetUp();
    ASSERT_EQ(building->CurrentFloorId(), 9);
    for (int f = 0; f < 12; ++f) {
        for (int i = 0; i < 9; ++i) {
            const VoxelPiece* piece = Piece(f, i);
            const bool placed = f < 9 || (f == 9 && i < 2);
            // Only the current floor and the one just below it keep colliders on their placed
            // pieces; everything lower has lost them, the outer pieces included.
            EXPECT_EQ(piece->voxCollider->Enabled(), placed && f >= 8) << f << "/" << i;
            EXPECT_EQ(piece->IsCulled(), f <= 7 && Interior(piece)) << f << "/" << i;
            // A culled piece no longer reads as opened, although its voxel was placed. Piece 4 of
            // floor 3, at (1, 1), is such a case, while piece 4 of floor 8 is still opened.
            EXPECT_EQ(piece->IsOpened, placed && !piece->IsCulled()) << f << "/" << i;
        }
    }
    // Both platforms below floor 9 stand at once, without a fly-in, drawn merged.
    for (int k = 0; k < 2; ++k) {
        PlatformController* platform = platforms->platforms[static_cast<size_t>(k)].Get();
        EXPECT_TRUE(platform->DrawnMerged());
        for (const auto& part : platform->parts) {
            // The merged drawing takes the place of the parts' own renderers, but the parts keep
            // their colliders.
            EXPECT_FALSE(part->meshRenderer->Enabled());
            EXPECT_TRUE(part->collider->Enabled());
            EXPECT_NE(part->transform().LocalScale(), glm::vec3(0.0f));
        }
    }
}

// The ratio stands for 31 of 45 voxels. Floor 1 is two below the current floor, just as floor 7 is
// below floor 9 in the test above, yet it keeps its colliders and interiors, so distance alone
// does not decide what is dropped.
TEST_F(BuildingSetUp, RestoreOntoFloorThreeHidesNothing) {
    SaveRatio((3 * 9 + 4) / 45.0f);
    Start(Tower(3, 3, 5));
    UntilSetUp();
    ASSERT_EQ(building->CurrentFloorId(), 3);
    for (int f = 0; f < 3; ++f) {
        for (int i = 0; i < 9; ++i) {
            EXPECT_FALSE(Piece(f, i)->IsCulled());
            EXPECT_TRUE(Piece(f, i)->voxCollider->Enabled());
        }
    }
}

TEST_F(BuildingSetUp, RestoreOntoFloorEightFliesItsPlatformInWhileTheLowerOneStandsAtOnce) {
    // 32 of 48 voxels end exactly at the start of floor 8. The extra 0.001 adds about 0.05 of a
    // voxel, which keeps the rounding down from ending at 31 and floor 7.
    SaveRatio(8 * 4 / 48.0f + 0.001f);
    Start(Tower(2, 2, 12));
    UntilSetUp();
    ASSERT_EQ(building->CurrentFloorId(), 8);
    const auto& lower = platforms->platforms[0]->parts;
    const auto& upper = platforms->platforms[1]->parts;
    const PlatformPartData& data = level->PlatformFloors[1].Parts[0];
    EXPECT_EQ(lower[0]->transform().Position(), level->PlatformFloors[0].Parts[0].Position);
    EXPECT_NE(upper[0]->transform().Position(), data.Position);
    // Flying in, the upper platform is drawn part by part; merged once all have landed.
    EXPECT_TRUE(upper[0]->meshRenderer->Enabled());
    EXPECT_FALSE(platforms->platforms[1]->DrawnMerged());
    // The collider is on from the start of the flight, before the part has reached its place.
    EXPECT_TRUE(upper[0]->collider->Enabled());
    Seconds(0.6f);
    EXPECT_LT(glm::length(upper[0]->transform().Position() - data.Position), 1e-4f);
    EXPECT_LT(glm::length(upper[0]->transform().LocalScale() - data.Scale), 1e-4f);
    EXPECT_TRUE(platforms->platforms[1]->DrawnMerged());
    EXPECT_FALSE(upper[0]->meshRenderer->Enabled());
}

class FinishedRestore : public SiteScene, public ::testing::WithParamInterface<float> {};

// By the end the level number has moved from 4 to 5 and the saved ratio is back at 0. Both must
// change together: a ratio of 1 left behind would restore the next building as finished.
TEST_P(FinishedRestore, OpensEveryVoxelAndRunsTheEndPhase) {
    SaveData::SetCurrentLevel(4);
    SaveRatio(GetParam());
    Start(Tower(2, 2, 6));
    EXPECT_FALSE(time->canSpeedUp);
    UntilSetUp();
    EXPECT_EQ(building->openedVoxelCount, 24);
    EXPECT_EQ(building->Volume()->OpenCount(), 24 - 0);
    // With no voxel left to place, the building hands out null.
    EXPECT_EQ(building->GiveVoxel(), nullptr);
    EXPECT_TRUE(sitetest::Drawn(*platforms->platforms[0], *platforms->platforms[0]->parts[0]));
    Seconds(1.1f);
    EXPECT_TRUE(building->isModelCompleted);
    EXPECT_TRUE(building->didLevelEndRoutineStart);
    EXPECT_EQ(SaveData::CurrentLevel(), 5);
    EXPECT_EQ(SaveData::CurrentModelRatio(), 0.0f);
}

// Ratios above 1, infinity included, are treated as a finished building, unlike NaN, which starts
// afresh.
INSTANTIATE_TEST_SUITE_P(SavedShares, FinishedRestore, ::testing::Values(1.0f, 1.5f, INFINITY));
