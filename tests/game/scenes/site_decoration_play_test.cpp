// The site's decoration through the real scenes: each level lays its own carpet and tufts out,
// the carpet rolls out to the building only once the level is complete, and the next level
// starts with it rolled up again round its own building.
#include <gtest/gtest.h>

#include <filesystem>

#include "game/flow/game_manager.h"
#include "game/flow/level_manager.h"
#include "game/site/building_manager.h"
#include "game/site/carpet_controller.h"
#include "game/site/carpet_runway.h"
#include "game/site/platform_manager.h"
#include "game/site/site_decoration.h"
#include "game/site/tuft_mask.h"
#include "game/site/tuft_placement.h"
#include "game/site/voxel_piece.h"
#include "tests/game/scenes/shipped_scenes_fixture.h"

namespace {

// Every level here is played with the tutorial already stored as completed, because SetUp writes
// that flag before any test boots the scenes. The checks work out the expected layout again from
// the loaded level, so the same helper serves both the first and the second level.
class SiteDecorationPlay : public ShippedScenesTest {
protected:
    void SetUp() override {
        ShippedScenesTest::SetUp();
        SkipTutorial();
    }
    // Counts 30 frames to the second. The added half rounds to the nearest frame, so 1.6 s gives
    // 48 frames even if the float product lands just under 48.
    void Seconds(float s) { Frames(static_cast<int>(s * 30.0f + 0.5f)); }
    // Looked up afresh on each call, so that after the change of level it reads the decoration now
    // in play and not a kept reference to the earlier one.
    static CarpetRunway& Carpet() { return *SiteDecoration::Instance()->carpet; }
    // The runway and the tufts are laid out round the level in play, the carpet rolled up.
    static void ExpectLaidOutForTheLevel() {
        const LevelData& level = *LevelManager::LoadedLevel();
        const CarpetRunway& carpet = Carpet();
        const float front = CarpetRunway::FrontOf(level);
        EXPECT_FLOAT_EQ(carpet.length, CarpetRunway::LengthFor(level, front)) << level.name;
        EXPECT_FLOAT_EQ(carpet.size, TuftPlacement::SizeFor(level)) << level.name;
        // The carpet's origin lies its full length in front of the building, towards negative z.
        EXPECT_NEAR(carpet.transform().Position().z, front - carpet.length, 1e-4f) << level.name;
        EXPECT_FLOAT_EQ(carpet.RolledLength(), carpet.Lip()) << level.name;
        EXPECT_FALSE(carpet.body->gameObject().ActiveSelf()) << level.name;
        const TuftMask& tufts = *SiteDecoration::Instance()->tufts;
        // The cells are computed with the mask's own texture size and cell size, otherwise the two
        // counts could not be compared. The check for empty keeps zero tufts from matching zero
        // cells.
        const auto cells = TuftPlacement::Cells(level, tufts.dotTexture->Width(), tufts.dotTexture->Height(), tufts.cellSize);
        EXPECT_FALSE(cells.empty()) << level.name;
        EXPECT_EQ(tufts.TuftCount(), static_cast<int>(cells.size())) << level.name;
        EXPECT_TRUE(tufts.visual->gameObject().ActiveInHierarchy()) << level.name;
    }
};

TEST_F(SiteDecorationPlay, TheCarpetRollsOutWhenTheLevelIsCompleteAndEachLevelHasItsOwn) {
    ASSERT_NO_FATAL_FAILURE(BootShipped(Economy::None));
    UntilGameplay();
    ExpectLaidOutForTheLevel();
    BuildingManager* building = BuildingManager::Instance();
    while (VoxelPiece* piece = building->GiveVoxel()) {
        building->AddVoxel(piece->VoxelID);
        Frame();
    }
    Seconds(1.6f);
    ASSERT_TRUE(building->didLevelEndRoutineStart);
    EXPECT_TRUE(Carpet().body->gameObject().ActiveSelf()) << "the machine rises with the finale";
    EXPECT_FLOAT_EQ(Carpet().RolledLength(), Carpet().Lip()) << "and waits";
    while (!PlatformManager::Instance()->IsLevelCompleted()) {
        PlatformManager::Instance()->DestroyLastPlatform();
        Frame();
    }
    // Limited to ten frames, so a level that never completes fails the assertion below and does
    // not hang the test.
    for (int i = 0; i < 10 && GameManager::CurrentState() != GameStates::LevelCompleted; ++i) Frame();
    ASSERT_EQ(GameManager::CurrentState(), GameStates::LevelCompleted);
    Seconds(0.5f * CarpetController::kRunSeconds);
    EXPECT_FLOAT_EQ(Carpet().RolledLength(), Carpet().Lip()) << "the machine's first push comes first";
    // With the half run above this makes rollSteps + 0.5 runs, which leaves half a run to spare
    // after the last step.
    Seconds(static_cast<float>(Carpet().rollSteps) * CarpetController::kRunSeconds);
    EXPECT_FLOAT_EQ(Carpet().RolledLength(), Carpet().length);

    GameManager::NextLevel();
    UntilGameplay();
    // The layout check alone would also pass if the first level had been loaded again; the file
    // name rules that out.
    ASSERT_EQ(std::filesystem::path(LevelManager::LoadedLevel()->name).filename(), "house.json");
    ExpectLaidOutForTheLevel();
}

}  // namespace
