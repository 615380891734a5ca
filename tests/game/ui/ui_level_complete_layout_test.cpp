// The level-complete screen on every shipped level, in the real scenes at 9:16 and 9:20: the card,
// the gains and the continue button leave the building (as the level-end camera shows it) in view.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math3d.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_screen_rect.h"
#include "game/camera_input/camera_manager.h"
#include "game/flow/game_manager.h"
#include "game/site/building_manager.h"
#include "game/site/level_file.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_panel_level_complete.h"
#include "tests/game/scenes/shipped_level_boot.h"

namespace {

// Boots each shipped level, plays its end and compares the projected building with the panel's
// rectangles, all in screen pixels. The level file gives a world-space box, which the live camera
// projects once the end-of-level camera and screen have had time to settle. RectOf finds the
// interface parts by object name, so renaming one fails the test. Both screen shapes run in turn
// on the same booted scene, the second starting from the state the first left.
class CompleteCardLayout : public ShippedLevelTest, public ::testing::WithParamInterface<std::string> {};

// The building's box: the model stands centred on the origin, floor 0 on the ground.
struct Box {
    glm::vec3 min{0.0f}, max{0.0f};
};

Box BuildingBox(const LevelData& level) {
    // The box starts as a point at the origin and only grows, so it always contains the origin and
    // an empty level gives a box of no size. A voxel is a unit cube around its position: one at
    // (2, 3, 1) pushes max to (2.5, 3.5, 1.5).
    Box box;
    for (const VoxelFloor& floor : level.VoxelFloors) {
        for (const HVoxel& v : floor.VoxelDatas) {
            box.min = glm::min(box.min, v.Position - 0.5f);
            box.max = glm::max(box.max, v.Position + 0.5f);
        }
    }
    return box;
}

}  // namespace

// The building's corners through the live camera, in screen pixels (y up).
engine::UiRect ProjectedBounds(const Box& box) {
    const engine::Camera* camera = engine::Camera::Main();
    // Starts inside out, so that the first projected corner replaces both min and max.
    engine::UiRect r{glm::vec2(1e9f), glm::vec2(-1e9f)};
    for (float x : {box.min.x, box.max.x}) {
        for (float y : {box.min.y, box.max.y}) {
            for (float z : {box.min.z, box.max.z}) {
                const glm::vec3 s = camera->WorldToScreenPoint({x, y, z});
                // A point behind the camera projects to a misleading position. With all eight
                // corners in front, their bounds also hold everything inside the box.
                EXPECT_GT(s.z, 0.0f) << "a corner behind the camera";
                r.min = glm::min(r.min, glm::vec2(s));
                r.max = glm::max(r.max, glm::vec2(s));
            }
        }
    }
    return r;
}

// Searches depth first and returns the first match, or null. The starting transform itself is not
// compared.
const engine::Transform* FindBelow(const engine::Transform& under, const std::string& name) {
    for (const engine::Transform* child : under.Children()) {
        if (child->gameObject().Name() == name) return child;
        if (const engine::Transform* found = FindBelow(*child, name)) return found;
    }
    return nullptr;
}

engine::UiRect RectOf(const std::string& name) {
    const auto* panel = UIManager::Instance()->Panel<UiPanelLevelComplete>();
    const engine::Transform* found = panel ? FindBelow(panel->transform(), name) : nullptr;
    EXPECT_NE(found, nullptr) << name;
    const auto rect = found ? engine::ScreenRectOf(found->gameObject()) : std::nullopt;
    EXPECT_TRUE(rect.has_value()) << name << " shows";
    // A missing or hidden part has already been recorded as a failure. The empty rectangle lets
    // the test go on and report the other parts too.
    return rect.value_or(engine::UiRect{});
}

TEST_P(CompleteCardLayout, TheFinishedBuildingShowsBetweenTheCardAndTheButtons) {
    std::string error;
    const auto level = LevelFile::Load(kShippedAssets / "levels" / GetParam(), error);
    ASSERT_TRUE(level) << error;
    ASSERT_NO_FATAL_FAILURE(BootInPlay(*level));
    const Box box = BuildingBox(*level);
    for (const glm::ivec2 screen : {glm::ivec2(1080, 1920), glm::ivec2(1080, 2400)}) {
        platform.SetScreen(screen.x, screen.y, 160.0f);
        // The camera keeps its own pixel size, so it is set along with the platform's; otherwise
        // the building would be projected for the previous screen shape.
        engine::Camera::Main()->SetPixelSize(screen.x, screen.y);
        // The finale's camera, then the complete screen.
        BuildingManager::OnEndPhaseStart.Invoke();
        GameManager::LevelCompleted();
        Frames(90);
        const std::string at = GetParam() + " " + std::to_string(screen.y);
        const engine::UiRect building = ProjectedBounds(box);
        const engine::UiRect card = RectOf("Card");
        float buttonsTop = 0.0f;
        // With y up, the highest top edge of the three is the lower limit of the free band.
        for (const char* name : {"Gains", "Best", "Continue"}) buttonsTop = std::max(buttonsTop, RectOf(name).max.y);
        EXPECT_LE(building.max.y, card.min.y) << at << ": the top of the building under the card";
        EXPECT_GE(building.min.y, buttonsTop) << at << ": the foot of the building above the gains and the button";
        EXPECT_GE(building.min.x, 0.0f) << at;
        EXPECT_LE(building.max.x, static_cast<float>(screen.x)) << at;
        // Not a speck: the building fills a good part of the free band's height or width.
        const float band = card.min.y - buttonsTop;
        // The larger share counts, because a wide building is limited by the screen's width and a
        // tall one by the band. In a band of 1000 pixels a building 700 high gives 0.7 and passes,
        // however narrow it is.
        const float fill = std::max((building.max.y - building.min.y) / band,
                                    (building.max.x - building.min.x) / static_cast<float>(screen.x));
        EXPECT_GT(fill, 0.6f) << at;
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, CompleteCardLayout, ::testing::ValuesIn(ShippedLevelNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             // Gtest accepts only letters, digits and underscores in these names,
                             // so the file name is cut at its first dot. The part before it must
                             // differ between levels.
                             return info.param.substr(0, info.param.find('.'));
                         });
