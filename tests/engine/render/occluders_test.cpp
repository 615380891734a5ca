// Walls found in a voxel grid, the boxes they hide from a camera, and their upkeep as voxels
// show and hide.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/render/occluders.h"
#include "engine/render/solid_slabs.h"
#include "engine/render/voxel_volume.h"
#include "engine/runtime/runtime.h"

using namespace engine;

namespace {

constexpr uint8_t kSolid = 2;

struct Grid {
    explicit Grid(const glm::ivec3& s) : size(s), cells(static_cast<size_t>(s.x * s.y * s.z), 0) {}
    uint8_t& At(const glm::ivec3& c) { return cells[static_cast<size_t>(c.x + size.x * (c.y + size.y * c.z))]; }
    void Fill(const glm::ivec3& lo, const glm::ivec3& hi, uint8_t value = kSolid) {
        for (int z = lo.z; z < hi.z; ++z) {
            for (int y = lo.y; y < hi.y; ++y) {
                for (int x = lo.x; x < hi.x; ++x) At({x, y, z}) = value;
            }
        }
    }
    std::vector<CellBox> Slabs(const SlabSearch& search = {}) { return FindSolidSlabs(cells.data(), size, kSolid, search); }
    glm::ivec3 size;
    std::vector<uint8_t> cells;
};

bool Has(const std::vector<CellBox>& boxes, const glm::ivec3& lo, const glm::ivec3& hi) {
    for (const CellBox& b : boxes) {
        if (b.lo == lo && b.hi == hi) return true;
    }
    return false;
}

// A hollow tower of 12 x 20 x 12 cells, walls two thick: each wall is found whole, once.
TEST(SolidSlabs, FindEachWallOfAHollowTowerWhole) {
    Grid g({12, 20, 12});
    g.Fill({0, 0, 0}, {12, 20, 12});
    g.Fill({2, 0, 2}, {10, 20, 10}, 0);
    const auto boxes = g.Slabs();
    EXPECT_TRUE(Has(boxes, {0, 0, 0}, {12, 20, 2})) << "the wall at the front, both cells thick";
    EXPECT_TRUE(Has(boxes, {0, 0, 10}, {12, 20, 12})) << "the wall at the back";
    for (size_t i = 0; i + 1 < boxes.size(); ++i) {
        for (size_t j = i + 1; j < boxes.size(); ++j) {
            EXPECT_FALSE(boxes[i].lo == boxes[j].lo && boxes[i].hi == boxes[j].hi) << "a box is listed twice";
        }
    }
}

// Every box is solid through and through, whatever the grid; none is smaller than asked and no
// more are kept than asked, broadest first.
TEST(SolidSlabs, BoxesHoldOnlySolidCellsOnAnyGrid) {
    Random::Seed(7);
    for (int round = 0; round < 20; ++round) {
        Grid g({9, 14, 11});
        for (auto& c : g.cells) c = Random::Range(0, 10) < 8 ? kSolid : static_cast<uint8_t>(Random::Range(0, 2));
        const SlabSearch search{.minArea = 6, .maxBoxes = 12};
        const auto boxes = g.Slabs(search);
        ASSERT_LE(boxes.size(), search.maxBoxes);
        int lastSide = 1 << 30;
        for (const CellBox& b : boxes) {
            const glm::ivec3 e = b.hi - b.lo;
            const int side = std::max({e.x * e.y, e.y * e.z, e.x * e.z});
            EXPECT_GE(side, search.minArea);
            EXPECT_LE(side, lastSide) << "broadest first";
            lastSide = side;
            for (int z = b.lo.z; z < b.hi.z; ++z) {
                for (int y = b.lo.y; y < b.hi.y; ++y) {
                    for (int x = b.lo.x; x < b.hi.x; ++x) ASSERT_EQ(g.At({x, y, z}), kSolid) << "round " << round;
                }
            }
        }
    }
}

// A wall of x -5..5, y 0..10, z 0..1 seen from a camera at z = -20 looking along +z.
struct Seen {
    const char* what;
    glm::vec3 centre;
    glm::vec3 half;
    bool hidden;
};

TEST(Occluders, HideOnlyWhatLiesWhollyInTheWallsShadow) {
    Occluders o;
    o.Begin({0.0f, 5.0f, -20.0f}, {0.0f, 0.0f, 1.0f}, 0.3f);
    o.AddSolidBox(glm::mat4(1.0f), {-5.0f, 0.0f, 0.0f}, {5.0f, 10.0f, 1.0f});
    ASSERT_EQ(o.Count(), 1u);
    const Seen cases[] = {
        {"right behind the middle", {0.0f, 5.0f, 3.0f}, glm::vec3(1.0f), true},
        {"far behind, small", {0.0f, 5.0f, 40.0f}, glm::vec3(0.5f), true},
        {"in front of the wall", {0.0f, 5.0f, -3.0f}, glm::vec3(1.0f), false},
        {"touching the face toward the camera", {0.0f, 5.0f, -1.0f}, glm::vec3(1.0f), false},
        {"cut by the wall's plane", {0.0f, 5.0f, 0.5f}, glm::vec3(1.0f), false},
        {"behind, but poking out past the side as seen", {4.6f, 5.0f, 3.0f}, glm::vec3(1.0f), false},
        {"behind, above the top as seen", {0.0f, 13.0f, 10.0f}, glm::vec3(1.0f), false},
        {"far behind, wider than the wall's shadow", {0.0f, 5.0f, 40.0f}, glm::vec3(15.0f, 1.0f, 1.0f), false},
        {"beside the wall", {8.0f, 5.0f, 3.0f}, glm::vec3(1.0f), false},
    };
    for (const Seen& c : cases) EXPECT_EQ(o.Hides(c.centre, c.half), c.hidden) << c.what;
}

TEST(Occluders, TheFaceTowardTheCameraCountsFromEitherSideAndAnInsetShrinksTheShadow) {
    Occluders o;
    const glm::mat4 turned = glm::rotate(glm::translate(glm::mat4(1.0f), {0.0f, 0.0f, 10.0f}), glm::radians(180.0f),
                                         glm::vec3(0.0f, 1.0f, 0.0f));
    // Seen from behind after a half turn: the same wall, at z 9..10 in the world.
    o.Begin({0.0f, 5.0f, 30.0f}, {0.0f, 0.0f, -1.0f}, 0.3f);
    o.AddSolidBox(turned, {-5.0f, 0.0f, 0.0f}, {5.0f, 10.0f, 1.0f});
    EXPECT_TRUE(o.Hides({0.0f, 5.0f, 5.0f}, glm::vec3(1.0f)));
    EXPECT_FALSE(o.Hides({0.0f, 5.0f, 12.0f}, glm::vec3(1.0f)));
    EXPECT_TRUE(o.Hides({4.8f, 5.0f, 7.0f}, glm::vec3(0.4f)));
    o.Begin({0.0f, 5.0f, 30.0f}, {0.0f, 0.0f, -1.0f}, 0.3f);
    o.AddSolidBox(turned, {-5.0f, 0.0f, 0.0f}, {5.0f, 10.0f, 1.0f}, 1.0f);
    EXPECT_TRUE(o.Hides({0.0f, 5.0f, 5.0f}, glm::vec3(1.0f)));
    EXPECT_FALSE(o.Hides({4.8f, 5.0f, 7.0f}, glm::vec3(0.4f))) << "behind the inset rim of the wall";
}

TEST(Occluders, NoShadowFromAWallTheCameraStandsLevelWithOrTheNearPlaneCuts) {
    Occluders o;
    // Level with the wall's thickness: the camera looks along its face.
    o.Begin({0.0f, 5.0f, 0.5f}, {1.0f, 0.0f, 0.0f}, 0.3f);
    o.AddSolidBox(glm::mat4(1.0f), {-5.0f, 0.0f, 0.0f}, {5.0f, 10.0f, 1.0f});
    EXPECT_EQ(o.Count(), 0u);
    // Close in front: part of the face lies nearer than the picture starts.
    o.Begin({0.0f, 5.0f, -0.2f}, {0.0f, 0.0f, 1.0f}, 0.3f);
    o.AddSolidBox(glm::mat4(1.0f), {-5.0f, 0.0f, 0.0f}, {5.0f, 10.0f, 1.0f});
    EXPECT_EQ(o.Count(), 0u);
    EXPECT_FALSE(o.Hides({0.0f, 5.0f, 3.0f}, glm::vec3(0.1f)));
}

// The volume keeps its walls: hiding one of their voxels drops them at once, showing voxels
// only marks them for the next refresh.
TEST(VoxelVolumeWalls, HidingAVoxelDropsItsWallsAtOnce) {
    Runtime runtime;
    auto* volume = GameObject::Create("Building")->AddComponent<VoxelVolume>();
    volume->Resize({8, 8, 8});
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) volume->SetVoxel({x, y, 0}, Color32{200, 200, 200, 255}, true);
    }
    EXPECT_TRUE(volume->SolidBoxesStale());
    volume->RefreshSolidBoxes();
    ASSERT_FALSE(volume->SolidBoxes().empty());
    EXPECT_FALSE(volume->SolidBoxesStale());
    volume->Close({3, 4, 0});
    for (const CellBox& b : volume->SolidBoxes()) EXPECT_FALSE(b.Contains({3, 4, 0}));
    volume->Open({3, 4, 0});
    EXPECT_TRUE(volume->SolidBoxesStale());
    volume->Resize({4, 4, 4});
    EXPECT_TRUE(volume->SolidBoxes().empty());
}

}  // namespace
