// The gameplay view on every shipped level, in the real scenes at 9:16 and 9:20: the building's
// whole width (at any turn) and the working floor, the brick pile and the spawn area all land
// between the top bar and the card row; a tall building is seen from lower down; the view pulls
// back as the building rises.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/math3d.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_screen_rect.h"
#include "game/camera_input/camera_manager.h"
#include "game/camera_input/site_framing.h"
#include "game/minions/minion_manager.h"
#include "game/site/brick_area.h"
#include "game/site/brick_line.h"
#include "game/site/brick_manager.h"
#include "game/site/building_manager.h"
#include "game/ui/ui_hud.h"
#include "game/ui/ui_pello_upgrade_button.h"
#include "game/ui/ui_pello_upgrade_panel.h"
#include "tests/game/scenes/shipped_level_boot.h"

namespace {

struct Band {
    float bottom, top, width;
};

class ShippedFraming : public ShippedLevelTest, public ::testing::WithParamInterface<std::string> {
protected:
    // The camera glides to its new place; three seconds close all but a sliver of the gap.
    void Settle() { Frames(120); }
    // The free band between the level pill and the card row, in screen pixels (y up).
    static Band FreeBand() {
        const UiHud* hud = engine::FindObjectOfType<UiHud>();
        const auto* panel = engine::FindObjectOfType<UiPelloUpgradePanel>();
        EXPECT_TRUE(hud && panel);
        const auto pill = engine::ScreenRectOf(*&hud->LevelLabel()->transform().Parent()->gameObject());
        float cardsTop = 0.0f;
        for (const auto& button : panel->upgradeButtons) {
            const auto card = engine::ScreenRectOf(button->gameObject());
            if (card) cardsTop = std::max(cardsTop, card->max.y);
        }
        EXPECT_TRUE(pill) << "the level pill shows";
        const engine::Camera* camera = engine::Camera::Main();
        return {cardsTop, pill ? pill->min.y : 0.0f, static_cast<float>(camera->PixelWidth())};
    }
    static void ExpectInBand(const glm::vec3& world, const Band& band, const std::string& what) {
        const glm::vec3 s = engine::Camera::Main()->WorldToScreenPoint(world);
        EXPECT_GT(s.z, 0.0f) << what;
        EXPECT_GE(s.x, 0.0f) << what;
        EXPECT_LE(s.x, band.width) << what;
        EXPECT_GE(s.y, band.bottom) << what << " under the cards";
        EXPECT_LE(s.y, band.top) << what << " under the top bar";
    }
    static void SetTurn(float degrees) {
        CameraManager::Instance()->camPivot->SetLocalRotation(engine::AngleAxis(degrees, engine::kUp));
    }
};

glm::vec3 HalfSize(const LevelData& level) {
    glm::vec3 half(0.0f);
    for (const VoxelFloor& floor : level.VoxelFloors) {
        for (const HVoxel& v : floor.VoxelDatas) half = glm::max(half, glm::abs(v.Position) + 0.5f);
    }
    return half;
}

}  // namespace

TEST_P(ShippedFraming, BuildingWidthWorkingFloorPileAndSpawnShowBetweenTheBars) {
    std::string error;
    const auto level = LevelFile::Load(kShippedAssets / "levels" / GetParam(), error);
    ASSERT_TRUE(level) << error;
    ASSERT_NO_FATAL_FAILURE(BootInPlay(*level));
    const glm::vec3 half = HalfSize(*level);
    const int floors = static_cast<int>(level->VoxelFloors.size());
    CameraManager* rig = CameraManager::Instance();
    ASSERT_TRUE(rig->fitToSite);

    for (const glm::ivec2 screen : {glm::ivec2(1080, 1920), glm::ivec2(1080, 2400)}) {
        platform.SetScreen(screen.x, screen.y, 160.0f);
        // What the renderer does each frame.
        engine::Camera::Main()->SetPixelSize(screen.x, screen.y);
        float lastDistance = 0.0f;
        for (int floor : {0, floors / 2, floors - 1}) {
            rig->AutoZoom(floor, floors);
            SetTurn(0.0f);
            Settle();
            const Band band = FreeBand();
            ASSERT_GT(band.top, band.bottom);
            const std::string at = GetParam() + " " + std::to_string(screen.y) + " floor " + std::to_string(floor);
            // Turned, the corners of the footprint must stay on screen too.
            for (float turn : {0.0f, 45.0f, 90.0f, 180.0f}) {
                SetTurn(turn);
                Frame();
                for (float y : {0.0f, static_cast<float>(floor + 1)}) {
                    for (float x : {-half.x, half.x}) {
                        for (float z : {-half.z, half.z}) {
                            ExpectInBand({x, y, z}, band, at + " turn " + std::to_string(turn) + " corner");
                        }
                    }
                }
            }
            SetTurn(0.0f);
            Frame();
            for (const auto& area : BrickManager::Instance()->openedBrickAreas) {
                for (const auto& line : area->openedBrickLines) ExpectInBand(line->transform().Position(), band, at + " pile");
            }
            for (const auto& corner : MinionManager::Instance()->spawnBounds) ExpectInBand(corner->Position(), band, at + " spawn");
            const float distance = glm::length(engine::Camera::Main()->transform().Position());
            EXPECT_GE(distance, lastDistance - 0.01f) << at << ": the view pulls back as the building rises";
            lastDistance = distance;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, ShippedFraming, ::testing::ValuesIn(ShippedLevelNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             return info.param.substr(0, info.param.find('.'));
                         });

TEST(SiteFraming, TallBuildingsAreSeenFromLowerDown) {
    SiteFraming::Input squat;
    squat.footprintHalf = {12.0f, 8.0f};
    squat.buildingHeight = 15.0f;
    SiteFraming::Input tall = squat;
    tall.footprintHalf = {16.0f, 16.0f};
    tall.buildingHeight = 232.0f;
    EXPECT_GT(SiteFraming::PitchFor(squat), SiteFraming::PitchFor(tall) + 6.0f);
    // The nearest fit touches the band: any closer and a point would leave it.
    const SiteFraming::View view = SiteFraming::Fit(squat);
    float top = 0.0f, bottom = 1.0f, side = 0.0f;
    for (const glm::vec3& p : SiteFraming::PointsOfInterest(squat)) {
        const glm::vec3 s = SiteFraming::Project(view, squat, p);
        top = std::max(top, s.y);
        bottom = std::min(bottom, s.y);
        side = std::max(side, std::abs(s.x));
    }
    const bool touchesBand = std::abs(top - squat.bandTop) < 0.01f || std::abs(bottom - squat.bandBottom) < 0.01f;
    const bool touchesSide = std::abs(side - (1.0f - 2.0f * squat.sideMargin)) < 0.01f;
    EXPECT_TRUE(touchesBand || touchesSide) << top << " " << bottom << " " << side;
}
