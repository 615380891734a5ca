// A generated level of the size of a big building: solid floors of unit voxels, a ring of
// platform plates per platform floor, one climb path up to each deck.
#pragma once

#include "game/site/level_data.h"

namespace sitebench {

// Centres the footprint on the origin and does no range checks, so the caller validates the
// result. The output depends on the arguments alone, so runs stay comparable.
inline LevelData GeneratedLevel(int width, int depth, int floors) {
    LevelData level;
    level.name = "generated.json";
    level.Colors = {{0.9f, 0.3f, 0.2f, 1.0f}, {0.95f, 0.9f, 0.8f, 1.0f}, {0.3f, 0.4f, 0.8f, 1.0f}};
    const float x0 = -0.5f * static_cast<float>(width);
    const float z0 = -0.5f * static_cast<float>(depth);
    for (int f = 0; f < floors; ++f) {
        VoxelFloor floor;
        for (int k = 0; k < depth; ++k) {
            for (int i = 0; i < width; ++i) {
                // The half offsets put voxel centres mid-cell: width 25 gives x0 = -12.5 and
                // centres from -12 to 12. The modulus must match the three colours above.
                floor.VoxelDatas.push_back({{x0 + i + 0.5f, f + 0.5f, z0 + k + 0.5f}, (i + k + f) % 3});
            }
        }
        level.VoxelFloors.push_back(std::move(floor));
    }
    // One deck per four floors, kept below the roof: 40 floors give 9 decks, the highest at 36,
    // and 4 floors give none.
    const int decks = (floors - 1) / 4;
    for (int k = 1; k <= decks; ++k) {
        PlatformFloor platform;
        const float y = 4.0f * static_cast<float>(k);
        platform.Height = y;
        // These two rows include the corners, so the side columns below run only from 0 to depth -
        // 1 and no plate is doubled.
        for (int i = -1; i <= width; ++i) {
            for (int z : {-1, depth}) {
                platform.Parts.push_back({PlatformPartType::Normal, {x0 + i + 0.5f, y, z0 + z + 0.5f}, {}, {1, 0.2f, 1}});
            }
        }
        for (int k2 = 0; k2 < depth; ++k2) {
            for (int x : {-1, width}) {
                platform.Parts.push_back({PlatformPartType::Normal, {x0 + x + 0.5f, y, z0 + k2 + 0.5f}, {}, {1, 0.2f, 1}});
            }
        }
        for (float x : {x0 - 0.5f, -x0 + 0.5f}) {
            for (float z : {z0 - 0.5f, -z0 + 0.5f}) {
                // Centred 2 under the deck and 4 tall, each corner post reaches down to the
                // previous deck or the ground.
                platform.Parts.push_back({PlatformPartType::WoodColon, {x, y - 2.0f, z}, {}, {0.2f, 4.0f, 0.2f}});
            }
        }
        level.PlatformFloors.push_back(std::move(platform));
        const glm::vec3 foot(x0 - 1.5f, y - 4.0f, z0 - 0.5f);
        // Climbs from one unit outside the corner plate onto its centre, linking level k - 1 to k,
        // with 0 as the ground.
        level.ClimbPaths.push_back({{k - 1, k}, foot, {foot.x + 1.0f, y, foot.z}, {}});
    }
    // With four floors or fewer no deck is made, yet the level still gets one path.
    if (level.ClimbPaths.empty()) level.ClimbPaths.push_back({{0, 1}, {x0 - 1.5f, 0, z0}, {x0 - 0.5f, 4, z0}, {}});
    return level;
}

}  // namespace sitebench
