// Levels made from voxel scenes keep the game's content rules, in the layout levelgen promises.
#include <gtest/gtest.h>

#include <cmath>

#include "game/site/level_file.h"
#include "tools/level_builder/level_builder.h"
#include "tools/level_builder/level_writer.h"
#include "tools/level_builder/scaffold.h"
#include "tools/level_builder/voxel_floors.h"
#include "tools/models/buildings.h"
#include "tools/vox/vox_scene.h"

namespace {

// A hollow box tower: w x d cells, h layers, walls only, colour by layer.
vox::Scene Tower(int w, int d, int h) {
    vox::Scene s;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int z = 0; z < d; ++z)
                if (x == 0 || z == 0 || x == w - 1 || z == d - 1) s.voxels.push_back({{x + 5, y + 3, z - 2}, uint8_t(10 + y % 2)});
    // Layers alternate between entries 10 and 11, so just two palette entries are in use.
    s.palette[10] = {255, 0, 0, 255};
    s.palette[11] = {0, 0, 255, 128};
    // Both corners are inclusive, and the offset from the origin makes a builder that keeps the
    // scene's own coordinates fail the centring checks.
    s.min = {5, 3, -2};
    s.max = {5 + w - 1, 3 + h - 1, -2 + d - 1};
    return s;
}

// Reports a refusal as a failed check and returns an empty level, so the caller carries on without
// reading an absent result.
LevelData Build(const vox::Scene& scene, levelgen::LevelOptions options = {}) {
    std::string error;
    auto level = levelgen::LevelBuilder::Build(scene, options, error);
    EXPECT_TRUE(level) << error;
    return level ? *level : LevelData{};
}

}  // namespace

TEST(LevelBuilder, FloorsStandCentredOnTheGroundWithACompactPalette) {
    const LevelData level = Build(Tower(6, 4, 10));
    ASSERT_EQ(level.VoxelFloors.size(), 10u);
    // Entries 10 and 11 must become materials 0 and 1, which the material check below relies on.
    ASSERT_EQ(level.Colors.size(), 2u);
    EXPECT_EQ(level.Colors[0], glm::vec4(1, 0, 0, 1));
    // Voxels are drawn opaque whatever the file's alpha.
    EXPECT_EQ(level.Colors[1], glm::vec4(0, 0, 1, 1));
    for (size_t f = 0; f < level.VoxelFloors.size(); ++f) {
        for (const HVoxel& v : level.VoxelFloors[f].VoxelDatas) {
            // The tower starts at y = 3, but its lowest layer must have its centre at 0.5.
            EXPECT_FLOAT_EQ(v.Position.y, float(f) + 0.5f);
            // Six cells centred on zero have centres from -2.5 to 2.5, and four cells from -1.5 to
            // 1.5.
            EXPECT_LE(std::abs(v.Position.x), 2.5f);
            EXPECT_LE(std::abs(v.Position.z), 1.5f);
            EXPECT_EQ(v.MaterialID, int(f % 2));
        }
    }
    // The wall of a 6 by 4 ring is 2 * (6 + 4) - 4 = 16 voxels in each of ten layers.
    EXPECT_EQ(level.VoxelCount(), 10 * 16);
}

TEST(LevelBuilder, MiddleOrderGrowsOutwardAndRowsSnakeFromTheBack) {
    // A full 5 by 5 layer, so the middle order has one nearest cell and must start there.
    std::vector<HVoxel> layer;
    for (int x = -2; x <= 2; ++x)
        for (int z = -2; z <= 2; ++z) layer.push_back({{float(x), 0.5f, float(z)}, 0});
    levelgen::VoxelFloors::Order(layer, levelgen::BuildOrder::Middle);
    EXPECT_EQ(layer.front().Position, glm::vec3(0, 0.5f, 0));
    // Compares squared distances from the centre; equal ones may come in either order.
    for (size_t i = 1; i < layer.size(); ++i) {
        const auto r = [](const HVoxel& v) { return v.Position.x * v.Position.x + v.Position.z * v.Position.z; };
        EXPECT_LE(r(layer[i - 1]), r(layer[i]));
    }
    levelgen::VoxelFloors::Order(layer, levelgen::BuildOrder::Rows);
    // Five cells make a row, so index 5 opens the second row and index 20 the fifth. The first and
    // fifth rows run from low x to high x, and the first lies at the largest z.
    EXPECT_EQ(layer[0].Position, glm::vec3(-2, 0.5f, 2));
    EXPECT_EQ(layer[4].Position, glm::vec3(2, 0.5f, 2));
    // The second row comes back the other way.
    EXPECT_EQ(layer[5].Position, glm::vec3(2, 0.5f, 1));
    EXPECT_EQ(layer[20].Position, glm::vec3(-2, 0.5f, -2));
    EXPECT_EQ(layer[24].Position, glm::vec3(2, 0.5f, -2));
}

TEST(LevelBuilder, AGapInTheLayersIsRefused) {
    vox::Scene s = Tower(3, 3, 6);
    // Scene y runs from 3 to 8, so removing y = 5 empties layer 2, counted from 0. The message
    // calls the height z, the up axis of the .vox file.
    std::erase_if(s.voxels, [](const vox::SceneVoxel& v) { return v.position.y == 5; });
    std::string error;
    EXPECT_FALSE(levelgen::LevelBuilder::Build(s, {}, error));
    EXPECT_EQ(error, "layer 2 (file z = 5) holds no voxel, but every layer from the lowest up must hold one");
}

TEST(LevelBuilder, OneDeckPerPlatformFloorWithItsPieces) {
    const LevelData level = Build(Tower(6, 4, 13));
    // Layers 0-12 reach platform floor 3.
    ASSERT_EQ(level.PlatformFloors.size(), 3u);
    for (size_t k = 0; k < 3; ++k) {
        const PlatformFloor& deck = level.PlatformFloors[k];
        // Decks stand at 4, 8 and 12, and the topmost layer of this tower is layer 12.
        EXPECT_FLOAT_EQ(deck.Height, 4.0f * float(k + 1));
        int counts[4] = {};
        for (const PlatformPartData& p : deck.Parts) ++counts[int(p.PartType)];
        EXPECT_EQ(counts[int(PlatformPartType::Diagonal)], 4);
        EXPECT_GT(counts[int(PlatformPartType::Normal)], 0);
        EXPECT_GT(counts[int(PlatformPartType::Wood)], 0);
        EXPECT_GT(counts[int(PlatformPartType::WoodColon)], 0);
        for (const PlatformPartData& p : deck.Parts) {
            // Everything sits within one plate's width of the building, at or below the deck.
            EXPECT_LE(std::abs(p.Position.x), 3.0f + 1.0f);
            EXPECT_LE(std::abs(p.Position.z), 2.0f + 1.0f);
            EXPECT_LE(p.Position.y, deck.Height + 1e-4f);
            EXPECT_GE(p.Position.y, deck.Height - 4.0f);
            // A plate centre half a unit beyond a wall, at 3.5 or 2.5, just touches it, and being
            // clear on one axis is enough.
            if (p.PartType == PlatformPartType::Normal) {
                // Plates ring the walls without overlapping them.
                EXPECT_TRUE(std::abs(p.Position.x) >= 3.5f - 1e-4f || std::abs(p.Position.z) >= 2.5f - 1e-4f)
                    << p.Position.x << ", " << p.Position.z;
            }
        }
    }
}

TEST(LevelBuilder, LaddersRiseFromTheGroundAndEveryDeckOnEachSide) {
    const LevelData level = Build(Tower(6, 4, 13));
    for (int k = 1; k <= 3; ++k) {
        int sides = 0;
        for (const ClimbPath& p : level.ClimbPaths) {
            EXPECT_TRUE(p.TempPositions.empty());
            // Paths are grouped by the floor they end on, and each must start exactly one floor
            // below.
            if (p.pathStartEndFloors.y != k) continue;
            EXPECT_EQ(p.pathStartEndFloors.x, k - 1);
            EXPECT_FLOAT_EQ(p.StartPosition.y, 4.0f * float(k - 1));
            EXPECT_FLOAT_EQ(p.EndPosition.y, 4.0f * float(k));
            // A ladder goes straight up.
            EXPECT_FLOAT_EQ(p.StartPosition.x, p.EndPosition.x);
            EXPECT_FLOAT_EQ(p.StartPosition.z, p.EndPosition.z);
            ++sides;
        }
        EXPECT_EQ(sides, 4) << "deck " << k;
    }
}

TEST(LevelBuilder, LowModelStillHasAClimbPath) {
    // Three layers stay below the first deck height of 4, so no deck is made.
    const LevelData level = Build(Tower(3, 3, 3));
    EXPECT_TRUE(level.PlatformFloors.empty());
    EXPECT_FALSE(level.ClimbPaths.empty());
}

TEST(LevelBuilder, FramingFollowsTheModelsSize) {
    const LevelData small = Build(Tower(8, 8, 12));
    const LevelData tall = Build(Tower(8, 8, 120));
    for (const LevelData* level : {&small, &tall}) {
        // The camera stands on the negative z side, farther out than the brick distance.
        EXPECT_LT(level->CamLocalPos.z, -level->BrickDistance);
        EXPECT_GT(level->Fov, 0.0f);
        EXPECT_LT(level->Fov, 90.0f);
        EXPECT_GE(level->EndPos.y, level->CamLocalPos.y);
        EXPECT_TRUE(level->AutoZoom);
    }
    // The camera's end point must climb with the model: 120 layers need over 60 units of travel.
    EXPECT_GT(tall.EndPos.y - tall.CamLocalPos.y, 60.0f);
    EXPECT_GT(tall.LevelEndCamLocalPos.y, small.LevelEndCamLocalPos.y);
    // Half of 8 is 4, plus 1 of margin on x and z; y stays 0.
    EXPECT_EQ(small.MaxBoundLocalPos, glm::vec3(5, 0, 5));
}

TEST(LevelBuilder, OptionsReachTheLevel) {
    levelgen::LevelOptions options;
    options.skyColor = {0.1f, 0.2f, 0.3f, 1};
    options.groundColor = {0.4f, 0.5f, 0.6f, 1};
    options.brickAreas = 2;
    options.lineAmount = 4;
    const LevelData level = Build(Tower(4, 4, 6), options);
    EXPECT_EQ(level.SkyColor, options.skyColor);
    EXPECT_EQ(level.GroundColor, options.groundColor);
    EXPECT_EQ(level.BrickAreaAmount, 2);
    EXPECT_EQ(level.LineAmount, 4);
}

TEST(LevelBuilder, WrittenJsonLoadsBackTheSameLevel) {
    const LevelData made = Build(Tower(6, 5, 9));
    std::string error;
    const auto read = LevelFile::Parse(levelgen::LevelWriter::ToJson(made), "made.json", error);
    ASSERT_TRUE(read) << error;
    ASSERT_EQ(read->VoxelFloors.size(), made.VoxelFloors.size());
    for (size_t f = 0; f < made.VoxelFloors.size(); ++f) {
        ASSERT_EQ(read->VoxelFloors[f].VoxelDatas.size(), made.VoxelFloors[f].VoxelDatas.size());
        for (size_t v = 0; v < made.VoxelFloors[f].VoxelDatas.size(); ++v) {
            // Positions must survive the text exactly and in the same build order.
            EXPECT_EQ(read->VoxelFloors[f].VoxelDatas[v].Position, made.VoxelFloors[f].VoxelDatas[v].Position);
        }
    }
    ASSERT_EQ(read->PlatformFloors.size(), made.PlatformFloors.size());
    // Nine layers reach heights 4 and 8, so a second deck is there to index.
    EXPECT_EQ(read->PlatformFloors[1].Parts.size(), made.PlatformFloors[1].Parts.size());
    EXPECT_EQ(read->ClimbPaths.size(), made.ClimbPaths.size());
    // Camera values are allowed a small rounding error in the text, unlike the voxel positions.
    EXPECT_NEAR(read->CamLocalPos.z, made.CamLocalPos.z, 1e-5);
    EXPECT_NEAR(read->Fov, made.Fov, 1e-5);
}

TEST(LevelBuilder, EveryBuildingMakesALevelThatPassesTheChecks) {
    for (const models::Building& building : models::Buildings()) {
        SCOPED_TRACE(building.name);
        std::string error;
        const auto scene = vox::SceneBuilder::Build(building.make(), building.name, error);
        ASSERT_TRUE(scene) << error;
        const auto level = levelgen::LevelBuilder::Build(*scene, {}, error);
        ASSERT_TRUE(level) << error;
        // An empty string means that no rule was broken.
        EXPECT_EQ(LevelFile::Check(*level), "");
        // The build must neither drop nor double a voxel.
        EXPECT_EQ(size_t(level->VoxelCount()), scene->voxels.size());
    }
}
