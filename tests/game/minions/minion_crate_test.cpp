// Carried blocks: a column of two for the first level, a neat crate for merged minions' loads.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>

#include "game/minions/minion_templates.h"

// Places every block of a load and measures the resulting stack against the expected width and
// height. Neighbouring blocks are 0.45 apart, so a stack n blocks across spans 0.45 * (n - 1)
// between centres: 0.9 for three.
TEST(MinionCrate, BigLoadsPackIntoSquareLayersNotAPole) {
    struct Case {
        int slots;
        int width;   // blocks across
        int layers;  // blocks high
    };
    // Twelve blocks fill one layer of 3 by 3 and put 3 on the next. With layers of 16, 108 blocks
    // fill six and leave 12 for a seventh.
    for (const Case c : {Case{2, 1, 2}, Case{12, 3, 2}, Case{36, 4, 3}, Case{108, 4, 7}}) {
        std::set<std::tuple<int, int, int>> cells;
        float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
        for (int i = 0; i < c.slots; ++i) {
            const glm::vec3 p = MinionTemplates::SlotPosition(i, c.slots);
            // Positions are rounded to whole hundredths, so two blocks in one place give equal
            // keys despite float error and the set comes out smaller than the load.
            cells.insert({static_cast<int>(std::lround(p.x * 100)), static_cast<int>(std::lround(p.y * 100)),
                          static_cast<int>(std::lround(p.z * 100))});
            minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
            if (i > 0) {
                EXPECT_GE(p.y, MinionTemplates::SlotPosition(i - 1, c.slots).y) << "filled from the bottom";
            }
        }
        EXPECT_EQ(cells.size(), static_cast<size_t>(c.slots)) << c.slots << ": no two blocks in one place";
        EXPECT_NEAR(maxX - minX, 0.45f * static_cast<float>(c.width - 1), 1e-4f) << c.slots;
        EXPECT_NEAR(minX + maxX, 0.0f, 1e-4f) << c.slots << ": centred on the minion";
        EXPECT_NEAR(maxY - minY, 0.45f * static_cast<float>(c.layers - 1), 1e-4f) << c.slots;
    }
}
