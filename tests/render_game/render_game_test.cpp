// The game scene drawn for real: sky, ground, the placed part of the model and nothing of the rest.
#include "game/minions/minion_controller.h"
#include "game/minions/minion_manager.h"
#include "game/minions/minion_visual.h"
#include "tests/render_game/game_render_fixture.h"

namespace {

void ExpectSkyOnTop(const std::vector<engine::Color32>& pixels, int width, const glm::vec4& sky) {
    // Nothing stands that high: the clear colour, which is the fog colour too.
    const engine::Color32 expected = engine::ToColor32(sky);
    for (int i = 0; i < width * 8; ++i) {
        ASSERT_NEAR(pixels[i].r, expected.r, 3) << "pixel " << i;
        ASSERT_NEAR(pixels[i].g, expected.g, 3) << "pixel " << i;
        ASSERT_NEAR(pixels[i].b, expected.b, 3) << "pixel " << i;
    }
}

// The hidden voxel of the top floor nearest to the camera.
VoxelPiece* NearestHiddenOnTop() {
    VoxelPiece* best = nullptr;
    for (const auto& ref : BuildingManager::Instance()->voxelFloors.back().VoxelPieces) {
        VoxelPiece* piece = ref.Get();
        if (piece && !piece->IsOpened && (!best || piece->FinalPos().z < best->FinalPos().z)) best = piece;
    }
    return best;
}

}  // namespace

TEST_F(GameRenderTest, HalfBuiltTowerShowsSkyGroundAndOnlyThePlacedVoxels) {
    BootWithRatio(0.5f);
    const LevelData& level = *LevelManager::LoadedLevel();
    const auto pixels = Pixels();
    ASSERT_EQ(width_, kWidth);
    ExpectSkyOnTop(pixels, width_, level.SkyColor);
    EXPECT_GT(Count(pixels, level.GroundColor), width_ * height_ / 10);

    const std::set<int> placed = PlacedMaterials();
    ASSERT_FALSE(placed.empty());
    for (int id : placed) {
        EXPECT_GT(CountOnBuilding(pixels, level.Colors[static_cast<size_t>(id)]), 20) << "palette colour " << id;
    }

    VoxelPiece* hidden = NearestHiddenOnTop();
    ASSERT_NE(hidden, nullptr);
    ASSERT_NE(hidden->finalMaterial, nullptr);
    const glm::vec4 shown = hidden->finalMaterial->GetColor();
    const glm::vec3 front = hidden->FinalPos() - glm::vec3(0.0f, 0.0f, 0.45f);
    EXPECT_FALSE(SameHue(At(pixels, front), shown, kHueTolerance)) << "a hidden voxel was drawn";
    // The same place shows the voxel once it is placed, so the check above can fail.
    hidden->Open();
    DrawFrame();
    EXPECT_TRUE(SameHue(At(Pixels(), front), shown, kHueTolerance));
}

TEST_F(GameRenderTest, AMinionIsDrawnWhereItStands) {
    BootWithRatio(0.2f);
    const auto& crew = MinionManager::Instance()->currentMinions;
    ASSERT_FALSE(crew.empty());
    const MinionController* minion = crew.front().Get();
    ASSERT_NE(minion, nullptr);
    const auto pixels = Pixels();
    // The overalls, about half way up the worker.
    const float scale = MinionVisual::LevelScale(minion->level);
    const glm::vec3 chest = minion->transform().Position() + glm::vec3(0.0f, 0.55f * scale, 0.0f);
    const glm::vec4 overalls = MinionVisual::LevelColor(minion->level);
    EXPECT_GE(CountNear(pixels, chest, overalls, 3), 3);
    EXPECT_EQ(CountNear(pixels, chest + glm::vec3(3.0f, 0.0f, 0.0f), overalls, 3), 0) << "and not beside it";
}

TEST_F(GameRenderTest, SurvivesAResizeAndASceneReload) {
    BootWithRatio(0.3f);
    const glm::vec4 sky = LevelManager::LoadedLevel()->SkyColor;
    const glm::vec4 ground = LevelManager::LoadedLevel()->GroundColor;
    // Smaller, in another shape: SDL's offscreen surface keeps its first size, so a larger
    // window would read past it.
    display_->SetWindowSize(240, 400);
    std::vector<engine::InputEvent> events;
    display_->PollEvents(events);
    DrawFrame();
    auto pixels = Pixels();
    ASSERT_EQ(width_, 240);
    ASSERT_EQ(height_, 400);
    ExpectSkyOnTop(pixels, width_, sky);
    EXPECT_GT(Count(pixels, ground), width_ * height_ / 10);

    GameManager::ReloadLevel();
    for (int i = 0; i < 3; ++i) DrawFrame();
    RunUntilPlaying();
    pixels = Pixels();
    ExpectSkyOnTop(pixels, width_, sky);
    EXPECT_GT(Count(pixels, ground), width_ * height_ / 10);
    EXPECT_FALSE(PlacedMaterials().empty());
    for (int id : PlacedMaterials()) {
        EXPECT_GT(CountOnBuilding(pixels, LevelManager::LoadedLevel()->Colors[static_cast<size_t>(id)]), 20) << id;
    }
}
