// The shipped models and levels agree: each level holds exactly the voxels levelgen makes from its
// model, so a model changed in the editor without a new level is caught.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "game/site/level_file.h"
#include "tools/level_builder/level_builder.h"
#include "tools/models/buildings.h"
#include "tools/vox/vox_scene.h"

namespace {

const std::filesystem::path kAssets = std::filesystem::path(VC_SOURCE_DIR) / "assets";

// Each floor's voxels as sorted (x, z, colour) triples: the build order is a level's own choice.
std::vector<std::vector<std::tuple<float, float, glm::ivec3>>> Layout(const LevelData& level) {
    std::vector<std::vector<std::tuple<float, float, glm::ivec3>>> floors;
    for (const VoxelFloor& floor : level.VoxelFloors) {
        auto& cells = floors.emplace_back();
        for (const HVoxel& v : floor.VoxelDatas) {
            // In 1/255 steps, as the palette holds them; the file rounds the fractions.
            const glm::ivec3 rgb = glm::round(glm::vec3(level.Colors[size_t(v.MaterialID)]) * 255.0f);
            cells.emplace_back(v.Position.x, v.Position.z, rgb);
        }
        std::sort(cells.begin(), cells.end(), [](const auto& a, const auto& b) {
            return std::tie(std::get<0>(a), std::get<1>(a)) < std::tie(std::get<0>(b), std::get<1>(b));
        });
    }
    return floors;
}

}  // namespace

TEST(ShippedContent, EachLevelHoldsTheVoxelsOfItsModel) {
    for (const models::Building& building : models::Buildings()) {
        SCOPED_TRACE(building.name);
        std::string error;
        const auto scene = vox::SceneBuilder::Load(kAssets / "models" / (building.name + ".vox"), error);
        ASSERT_TRUE(scene) << error;
        const auto made = levelgen::LevelBuilder::Build(*scene, {}, error);
        ASSERT_TRUE(made) << error;
        const auto shipped = LevelFile::Load(kAssets / "levels" / (building.name + ".json"), error);
        ASSERT_TRUE(shipped) << error;
        EXPECT_TRUE(Layout(*made) == Layout(*shipped)) << "run tools/modelgen/make_levels.sh";
        EXPECT_EQ(made->PlatformFloors.size(), shipped->PlatformFloors.size());
        EXPECT_EQ(made->ClimbPaths.size(), shipped->ClimbPaths.size());
    }
}
