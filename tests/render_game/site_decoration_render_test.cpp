// The site's decoration drawn for real: tufts stand round the site, and once the level is
// complete the red carpet reaches from the machine to the building's front.
// With VOXEL_CREW_SHOTS set, the pictures are written there as carpet_*.png.
#include <cstdlib>
#include <string>

#include "engine/render/png_writer.h"
#include "game/site/carpet_runway.h"
#include "game/site/platform_manager.h"
#include "game/site/site_decoration.h"
#include "game/site/tuft_mask.h"
#include "tests/render_game/game_render_fixture.h"

namespace {

class SiteDecorationRender : public GameRenderTest {
protected:
    static constexpr int kShotWidth = 540, kShotHeight = 960;

    void SetUp() override {
        FlowTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(
            OpenOffscreenGl({.width = kShotWidth, .height = kShotHeight, .samples = 0}, 1024, display_, renderer_));
    }
    // Drawn from a fixed spot in front of the site, high up, looking at the door.
    std::vector<engine::Color32> DrawFromFront(const std::string& shot) {
        const float front = CarpetRunway::FrontOf(*LevelManager::LoadedLevel());
        engine::Camera* camera = engine::Camera::Main();
        camera->transform().SetPosition({0.0f, 11.0f, front - 22.0f});
        camera->transform().LookAt({0.0f, 1.0f, front - 3.0f});
        renderer_->Render(kShotWidth, kShotHeight);
        EXPECT_EQ(renderer_->LastFrameErrors(), 0);
        std::vector<engine::Color32> pixels = Pixels();
        if (const char* folder = std::getenv("VOXEL_CREW_SHOTS")) {
            const std::string error = engine::PngWriter::Write(std::string(folder) + "/" + shot, width_, height_, pixels);
            EXPECT_TRUE(error.empty()) << error;
        }
        return pixels;
    }
    // Deep red pixels within radius of where the world point shows: the carpet's cloth.
    int RedNear(const std::vector<engine::Color32>& pixels, const glm::vec3& world, int radius) const {
        return CountNearIf(pixels, world, radius,
                           [](engine::Color32 p) { return p.r > 70 && p.r > 3 * p.g && p.r > 3 * p.b; });
    }
    static int Differing(const std::vector<engine::Color32>& a, const std::vector<engine::Color32>& b) {
        int n = 0;
        for (size_t i = 0; i < a.size() && i < b.size(); ++i) n += a[i] == b[i] ? 0 : 1;
        return n;
    }
};

TEST_F(SiteDecorationRender, TuftsShowRoundTheSiteAndTheCarpetReachesTheDoor) {
    // No lesson may freeze the game on the level-complete screen.
    SaveData::SetTutorialCompleted(true);
    ASSERT_NO_FATAL_FAILURE(BootWithRatio(0.95f));
    TuftMask* tufts = SiteDecoration::Instance()->tufts.Get();
    ASSERT_NE(tufts, nullptr);
    ASSERT_GT(tufts->TuftCount(), 20);
    const auto withTufts = DrawFromFront("carpet_site_tufts.png");
    tufts->Close();
    const auto without = DrawFromFront("carpet_site_no_tufts.png");
    EXPECT_GT(Differing(withTufts, without), 400) << "the tufts were not drawn";

    BuildingManager* building = BuildingManager::Instance();
    while (VoxelPiece* piece = building->GiveVoxel()) building->AddVoxel(piece->VoxelID);
    for (int i = 0; i < 60 && !building->didLevelEndRoutineStart; ++i) DrawFrame();
    ASSERT_TRUE(building->didLevelEndRoutineStart);
    for (int i = 0; i < 20 && !PlatformManager::Instance()->IsLevelCompleted(); ++i) {
        PlatformManager::Instance()->DestroyLastPlatform();
        DrawFrame();
    }
    for (int i = 0; i < 10 && GameManager::CurrentState() != GameStates::LevelCompleted; ++i) DrawFrame();
    ASSERT_EQ(GameManager::CurrentState(), GameStates::LevelCompleted);
    const CarpetRunway* carpet = SiteDecoration::Instance()->carpet.Get();
    const float front = CarpetRunway::FrontOf(*LevelManager::LoadedLevel());
    // Near the door, where only a rolled-out carpet lies.
    const glm::vec3 nearDoor(0.0f, 0.05f, front - 0.8f);
    EXPECT_LT(RedNear(DrawFromFront("carpet_rolling_up.png"), nearDoor, 4), 5);

    for (int i = 0; i < 30 * 7; ++i) DrawFrame();
    EXPECT_FLOAT_EQ(carpet->RolledLength(), carpet->length);
    const auto rolled = DrawFromFront("carpet_rolled_out.png");
    EXPECT_GT(RedNear(rolled, nearDoor, 4), 40);
    EXPECT_GT(RedNear(rolled, {0.0f, 0.05f, front - 0.5f * carpet->length}, 4), 40);
}

}  // namespace
