// Where a restored share of the model ends, on models of every size, the very large included.
#include <gtest/gtest.h>

#include <vector>

#include "game/site/building_manager.h"

namespace {

std::vector<VoxelFloor> Floors(const std::vector<int>& pieces) {
    std::vector<VoxelFloor> floors(pieces.size());
    for (size_t f = 0; f < pieces.size(); ++f) floors[f].VoxelPieces.resize(static_cast<size_t>(pieces[f]));
    return floors;
}

}  // namespace

TEST(RestorePoint, CountsThroughEveryFloorWhateverTheModelsSize) {
    struct Case {
        std::vector<int> pieces;
        int count;
        glm::ivec2 at;
    };
    const Case cases[] = {
        {{10, 10}, 0, {0, 0}},
        {{10, 10}, 9, {0, 9}},
        {{10, 10}, 10, {1, 0}},
        {{10, 0, 10}, 10, {2, 0}},
        {{10, 10}, 20, {2, 0}},
        // Past 100,000 restored voxels the count must not be cut short.
        {{100, 200000}, 150100, {1, 150000}},
        {{60000, 60000, 60000}, 170000, {2, 50000}},
    };
    for (const Case& c : cases) {
        const glm::ivec2 at = BuildingManager::RestorePoint(Floors(c.pieces), c.count);
        EXPECT_EQ(at, c.at) << "count " << c.count;
    }
}
