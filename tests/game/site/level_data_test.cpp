// Climb-path choice, the platform floor of a height and the voxel count.
#include <gtest/gtest.h>

#include <map>

#include "engine/core/random.h"
#include "game/site/level_data.h"

namespace {

// Floors are 4 units apart, so Path(1, 2, 9) goes from (9, 4, 0) to (9, 8, 0). The tests ask from
// the origin, so x serves both as a path's distance and as its name.
ClimbPath Path(int from, int to, float x, float z = 0.0f) {
    ClimbPath p;
    p.pathStartEndFloors = {from, to};
    p.StartPosition = {x, 4.0f * from, z};
    p.EndPosition = {x, 4.0f * to, z};
    return p;
}

// How often each path (by its x) comes back over many draws.
template <class Pick>
std::map<float, int> Histogram(Pick pick, int draws = 4000) {
    // A fixed seed makes the draws the same on every run, so counts and shares can be tested
    // without chance failures.
    engine::Random::Seed(3);
    std::map<float, int> seen;
    for (int i = 0; i < draws; ++i) ++seen[pick()->StartPosition.x];
    return seen;
}

}  // namespace

TEST(ClimbPathUp, PicksAmongTheNearestByCandidateCount) {
    const struct {
        int candidates;
        int allowed;  // how many of the nearest may come back
    } cases[] = {{1, 1}, {2, 1}, {3, 2}, {4, 3}, {5, 4}, {7, 4}};
    // The choice falls among all candidates but the farthest, at most four and at least one: 2
    // candidates leave 1, 4 leave 3, and 7 leave 4.
    for (const auto& c : cases) {
        LevelData level;
        // Paths are added from the farthest to the nearest, so picking by list order instead of
        // distance would fail.
        for (int i = c.candidates; i >= 1; --i) level.ClimbPaths.push_back(Path(0, 1, static_cast<float>(i)));
        const auto seen = Histogram([&] { return level.GetClimbPathUp({0, 0, 0}, 0, 1); });
        EXPECT_EQ(static_cast<int>(seen.size()), c.allowed) << c.candidates;
        EXPECT_LE(seen.rbegin()->first, static_cast<float>(c.allowed)) << c.candidates;
    }
}

TEST(ClimbPathUp, LowersTheTargetButNotToTheGroundThenFallsBackToTheFirstPath) {
    LevelData level;
    level.ClimbPaths = {Path(1, 2, 9), Path(0, 2, 5)};
    EXPECT_EQ(level.GetClimbPathUp({0, 0, 0}, 0, 3)->StartPosition.x, 5.0f);
    level.ClimbPaths = {Path(1, 2, 9), Path(0, 0, 5)};
    // The target drops from 3 to 2 and then to 1 without a match from floor 0. Floor 0 itself is
    // not tried, so the first path in the list is returned, though it starts on another floor.
    EXPECT_EQ(level.GetClimbPathUp({0, 0, 0}, 0, 3)->StartPosition.x, 9.0f);
    EXPECT_EQ(level.GetClimbPathUp({0, 0, 0}, 0, 0)->StartPosition.x, 5.0f);
    // The highest floor below the wanted one that a path from here reaches, not any lower one.
    level.ClimbPaths = {Path(0, 1, 1), Path(0, 4, 4), Path(1, 3, 7), Path(0, 2, 2)};
    EXPECT_EQ(level.GetClimbPathUp({0, 0, 0}, 0, 3)->StartPosition.x, 2.0f);
}

TEST(ClimbPathUp, EqualDistancesKeepListOrderAndHeightDoesNotCount) {
    LevelData level;
    ClimbPath above = Path(0, 1, 0);
    // Its start is 50 units up but straight above the asker, so on the ground plane its distance
    // is 0 and it ranks first. Of the two tied at 3, the one listed first comes second, which
    // leaves x = -3 out.
    above.StartPosition = {0, 50, 0};
    level.ClimbPaths = {Path(0, 1, 3), Path(0, 1, -3), above};
    // Two candidates: m = 1, so the nearest; three: one of the two nearest, so never the last.
    const auto seen = Histogram([&] { return level.GetClimbPathUp({0, 0, 0}, 0, 1); });
    EXPECT_EQ(seen.count(-3.0f), 0u);
    EXPECT_GT(seen.at(0.0f), 0);
    EXPECT_GT(seen.at(3.0f), 0);
}

TEST(ClimbPathDown, FloorZeroMeansOneAndTheFarthestOfSixNeverComes) {
    LevelData level;
    // The sixth path starts on another floor but ends on floor 1 like the rest, so it is a
    // candidate and is left out only for being the farthest. The path added next is nearer than
    // all of them, but ends on floor 2.
    for (int i = 1; i <= 6; ++i) level.ClimbPaths.push_back(Path(i == 6 ? 0 : 1, 1, static_cast<float>(i)));
    level.ClimbPaths.push_back(Path(1, 2, 0.5f));
    const auto seen = Histogram([&] { return level.GetClimbPathDown({0, 0, 0}, 0); });
    EXPECT_EQ(seen.count(6.0f), 0u);
    EXPECT_EQ(seen.count(0.5f), 0u);
    EXPECT_EQ(seen.size(), 5u);
}

TEST(ClimbPathDown, TwoCandidatesGiveTheNearestThreeTimesInFour) {
    LevelData level;
    level.ClimbPaths = {Path(0, 1, 8), Path(0, 1, 1)};
    const auto seen = Histogram([&] { return level.GetClimbPathDown({0, 0, 0}, 1); }, 8000);
    // With 8000 draws the share strays by about 0.005, so 0.03 leaves ample room and still tells
    // 0.75 from an even choice.
    EXPECT_NEAR(seen.at(1.0f) / 8000.0, 0.75, 0.03);
}

TEST(PlatformFloorOfAHeight, FourUnitsPerFloorWithHalvesToEven) {
    // The values fit (y + 0.49) / 4 rounded half to even: 5.51 gives 1.5 and so 2, 9.51 gives 2.5
    // and also 2, and -2.49 gives -0.5 and so 0.
    const struct {
        float y;
        int floor;
    } cases[] = {{0, 0}, {1.5f, 0}, {1.52f, 1}, {4, 1}, {5.5f, 1}, {8, 2},
                 {1.51f, 0}, {5.51f, 2}, {9.51f, 2}, {13.51f, 4}, {-2.49f, 0}};
    for (const auto& c : cases) EXPECT_EQ(LevelData::ConvertToPlatformFloorId({7, c.y, -3}), c.floor) << c.y;
}

TEST(LevelData, VoxelCountAddsEveryFloorAndRecalculationMakesOnePathPerTop) {
    LevelData level;
    level.VoxelFloors.resize(3);
    level.VoxelFloors[0].VoxelDatas.resize(10);
    level.VoxelFloors[1].VoxelDatas.resize(12);
    level.VoxelFloors[2].VoxelDatas.resize(1);
    EXPECT_EQ(level.VoxelCount(), 23);

    ClimbPath authored = Path(0, 0, 2);
    // The points lie at heights 4 and 8, which are platform floors 1 and 2. After recalculation
    // one path ends on each of these, whatever end floor the authored path had.
    authored.TempPositions = {{2, 4, 0}, {2, 8, 0}};
    level.ClimbPaths = {Path(0, 1, 1), authored};
    level.RecalculateClimbPaths();
    ASSERT_EQ(level.ClimbPaths.size(), 2u);
    EXPECT_EQ(level.ClimbPaths[0].pathStartEndFloors, glm::ivec2(0, 1));
    EXPECT_EQ(level.ClimbPaths[1].pathStartEndFloors, glm::ivec2(0, 2));
    EXPECT_TRUE(level.ClimbPaths[1].TempPositions.empty());
}
