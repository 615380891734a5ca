// Where tufts stand round the shipped sites: in the ring, off the carpet's path and the pile's
// ground, the same every time, and thick enough near the site to read as grass.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <utility>

#include "game/site/carpet_runway.h"
#include "game/site/level_file.h"
#include "game/site/tuft_placement.h"

namespace {

const std::filesystem::path kShipped = std::filesystem::path(VC_SOURCE_DIR) / "assets" / "levels";
constexpr int kCells = 256;
constexpr float kCell = 0.5f;

// Runs its test once for each level file named at the end. If a file does not load, the assertion
// in SetUp reports the loader's error and the test body is skipped, so level is never read
// unfilled.
class ShippedSite : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        std::string error;
        auto loaded = LevelFile::Load(kShipped / GetParam(), error);
        ASSERT_TRUE(loaded) << error;
        level = std::move(*loaded);
    }
    LevelData level;
};

TEST_P(ShippedSite, TuftsStandInTheRingOffThePathAndThePile) {
    // 256 cells of 0.5 make a square 128 units wide.
    const auto cells = TuftPlacement::Cells(level, kCells, kCells, kCell);
    const glm::vec2 half = TuftPlacement::SiteHalf(level);
    const float front = CarpetRunway::FrontOf(level);
    int near = 0, inFront = 0, behind = 0;
    std::set<std::pair<int, int>> seen;
    for (const glm::ivec2& cell : cells) {
        ASSERT_TRUE(seen.emplace(cell.x, cell.y).second) << "cell listed twice";
        // The point's y is the scene's z, so smaller values lie towards the front of the site.
        const glm::vec2 p = TuftPlacement::CellCentre(cell.x, cell.y, kCells, kCells, kCell);
        const float d = TuftPlacement::DistanceOutside(p, half);
        ASSERT_GT(d, TuftPlacement::kInner) << "on the scaffolds' ground at " << p.x << ", " << p.y;
        ASSERT_LE(d, TuftPlacement::kOuter) << "beyond the ring at " << p.x << ", " << p.y;
        if (p.y < front) {
            // The path runs along x = 0 and only matters in front of the site, so cells beside or
            // behind it are not held to its width.
            ASSERT_GE(std::abs(p.x), TuftPlacement::PathHalfWidth(TuftPlacement::SizeFor(level))) << "on the carpet's path";
            ++inFront;
        }
        if (p.y > half.y) ++behind;
        // The pile lies at z = -BrickDistance, so the sum is the distance from it along z. The
        // strip is kept clear over its whole width, whatever the x.
        ASSERT_GE(std::abs(p.y + level.BrickDistance), TuftPlacement::kPileClearance) << "on the pile's ground";
        if (d < 0.5f * (TuftPlacement::kInner + TuftPlacement::kOuter)) ++near;
    }
    // The ring goes all round, and thins outward.
    EXPECT_GT(inFront, 10);
    EXPECT_GT(behind, 10);
    // The inner half of the ring covers less ground than the outer half, so holding more than half
    // of the tufts means that it is more thickly grown.
    EXPECT_GT(near, static_cast<int>(cells.size()) / 2);
    EXPECT_EQ(TuftPlacement::Cells(level, kCells, kCells, kCell), cells) << "the same tufts every time";
}

INSTANTIATE_TEST_SUITE_P(Levels, ShippedSite, ::testing::Values("small_house.json", "skyscraper.json", "cathedral.json"));

}  // namespace
