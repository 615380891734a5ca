// Which screen tiles a world box may cover: projection, the cut at the near plane, and the
// rectangles handed to the smoothing pass.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/gl/screen_cover.h"

namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 480;
constexpr int kColumns = kWidth / engine::ScreenCover::kTile;
constexpr int kRows = kHeight / engine::ScreenCover::kTile;

// An eye 2 units over the ground looking level along +z, as the game's cameras do (left-handed).
glm::mat4 ViewProj() {
    const glm::mat4 proj = glm::perspectiveLH_NO(glm::radians(60.0f), float(kWidth) / float(kHeight), 0.3f, 500.0f);
    return proj * glm::lookAtLH(glm::vec3(0, 2, 0), glm::vec3(0, 2, 10), glm::vec3(0, 1, 0));
}

// The tiles the rectangles cover, each counted once per rectangle over it.
std::vector<int> Painted(const engine::ScreenCover& cover) {
    std::vector<int> tiles(kColumns * kRows, 0);
    for (const glm::ivec4& r : cover.Rects()) {
        for (int y = r.y; y < r.y + r.w; y += engine::ScreenCover::kTile) {
            for (int x = r.x; x < r.x + r.z; x += engine::ScreenCover::kTile) {
                ++tiles[(y / engine::ScreenCover::kTile) * kColumns + x / engine::ScreenCover::kTile];
            }
        }
    }
    return tiles;
}

bool Row(const std::vector<int>& tiles, int row) {
    for (int x = 0; x < kColumns; ++x) {
        if (tiles[row * kColumns + x]) return true;
    }
    return false;
}

TEST(ScreenCover, MarksWhereABoxCanShowAndNothingElse) {
    const struct {
        const char* what;
        glm::vec3 min, max;
        // Expected: tile rows (from the bottom) that hold some of it, and whether it fills the screen.
        int lowestRow, highestRow;
        bool any;
    } cases[] = {
        // Straight ahead at eye height: a few tiles in the middle.
        {"small box ahead", {-1, 1, 19}, {1, 3, 21}, 6, 8, true},
        // Under the eye and reaching behind it: cut at the near plane, it runs from the bottom
        // edge up to its far end, just below the horizon in the middle of the screen.
        {"ground under the eye", {-100, -0.1f, -100}, {100, 0, 100}, 0, 7, true},
        {"box behind the eye", {-1, 1, -21}, {1, 3, -19}, 0, 0, false},
        {"box beside the view", {-300, 1, 9}, {-290, 3, 11}, 0, 0, false},
    };
    for (const auto& c : cases) {
        engine::ScreenCover cover;
        cover.Reset(kWidth, kHeight, ViewProj(), 0);
        cover.AddBox(c.min, c.max);
        EXPECT_EQ(!cover.Empty(), c.any) << c.what;
        EXPECT_FALSE(cover.Full()) << c.what;
        if (!c.any) continue;
        const std::vector<int> tiles = Painted(cover);
        for (int row = 0; row < kRows; ++row) {
            EXPECT_EQ(Row(tiles, row), row >= c.lowestRow && row <= c.highestRow) << c.what << ", tile row " << row;
        }
    }
}

TEST(ScreenCover, RectanglesPaintEachMarkedTileOnceAndJoinRowsOfTheSameRun) {
    engine::ScreenCover cover;
    cover.Reset(kWidth, kHeight, ViewProj(), 0);
    // A ground and a tower on it: a wide run below, a narrow one above.
    cover.AddBox({-100, -0.1f, -100}, {100, 0, 100});
    cover.AddBox({-1, 0, 30}, {1, 60, 32});
    const std::vector<int> tiles = Painted(cover);
    int painted = 0;
    for (int t : tiles) {
        EXPECT_LE(t, 1);
        painted += t;
    }
    int marked = 0;
    for (const int t : tiles) marked += t > 0;
    EXPECT_EQ(painted, marked);
    EXPECT_LE(cover.Rects().size(), 3u) << "rows of the same run join into one rectangle";
    // The widened box reaches the next tiles.
    engine::ScreenCover padded;
    padded.Reset(kWidth, kHeight, ViewProj(), engine::ScreenCover::kTile);
    padded.AddBox({-1, 0, 30}, {1, 60, 32});
    engine::ScreenCover tight;
    tight.Reset(kWidth, kHeight, ViewProj(), 0);
    tight.AddBox({-1, 0, 30}, {1, 60, 32});
    int wide = 0, narrow = 0;
    for (int t : Painted(padded)) wide += t;
    for (int t : Painted(tight)) narrow += t;
    EXPECT_GT(wide, narrow);
}

TEST(ScreenCover, ABoxRoundTheEyeFillsTheScreen) {
    engine::ScreenCover cover;
    cover.Reset(kWidth, kHeight, ViewProj(), 0);
    cover.AddBox({-50, -50, -50}, {50, 50, 50});
    EXPECT_TRUE(cover.Full());
    ASSERT_EQ(cover.Rects().size(), 1u);
    EXPECT_EQ(cover.Rects()[0], glm::ivec4(0, 0, kWidth, kHeight));
}

}  // namespace
