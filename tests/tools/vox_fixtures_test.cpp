// The reader against real .vox files made by other people, checked with the facts their README lists.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "tools/vox/default_palette.h"
#include "tools/vox/vox_reader.h"
#include "tools/vox/vox_scene.h"
#include "tests/outside_fixtures_test.h"

namespace {

// Loads .vox files from an outside folder and compares what the reader and scene builder make of
// them with fixed numbers. Read turns a name into a parsed file, and the free helpers boil that
// file down to totals and index sets that can be compared in one line. The tests go from counts
// and bounds through palettes and placements to the built scene, where the axes change.
class VoxFixtures : public OutsideFixturesTest {
protected:
    VoxFixtures() : OutsideFixturesTest("vox") {}

    // A failed load is recorded but does not stop the test: the caller gets an empty file. Tests
    // must therefore assert the model count before they index into models.
    vox::File Read(const char* name) const {
        std::string error;
        auto file = vox::Reader::Load(Folder() / name, error);
        EXPECT_TRUE(file) << error;
        return file ? *file : vox::File{};
    }
};

size_t TotalVoxels(const vox::File& f) {
    size_t n = 0;
    for (const auto& m : f.models) n += m.voxels.size();
    return n;
}

// A set drops repeats and sorts, so the comparison does not depend on the order of voxels or
// models.
std::set<int> Indices(const vox::File& f) {
    std::set<int> used;
    for (const auto& m : f.models)
        for (const auto& v : m.voxels) used.insert(v.colorIndex);
    return used;
}

// Alpha is fixed at 255, so a colour matches only when it is opaque. 0xf2f29c becomes {242, 242,
// 156, 255}.
vox::Rgba Hex(uint32_t rgb) { return {uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb), 255}; }

struct Fact {
    const char* file;
    size_t models;
    size_t voxels;
    glm::ivec3 size;
    glm::ivec3 min, max;  // file axes, model 0
    std::set<int> indices;
    // Whether the file brings its own palette; compared with hasPalette.
    bool rgba;
};

}  // namespace

TEST_F(VoxFixtures, CountsBoundsAndColourIndicesMatchTheReadme) {
    const Fact facts[] = {
        {"Factory_Large_W.vox", 1, 20606, {40, 40, 40}, {0, 0, 0}, {39, 39, 39},
         {137, 169, 185, 189, 193, 197, 233, 241, 249}, true},
        {"Wall_Straight_Huge_W.vox", 1, 24305, {80, 80, 80}, {28, 16, 0}, {54, 63, 47}, {141, 241, 245, 249, 253}, false},
        {"Dock_Large_W.vox", 1, 11401, {40, 40, 40}, {0, 0, 0}, {39, 39, 39},
         {69, 113, 125, 129, 145, 149, 157, 161, 165, 169, 233, 241, 249, 253}, true},
    };
    for (const Fact& fact : facts) {
        SCOPED_TRACE(fact.file);
        const vox::File f = Read(fact.file);
        EXPECT_EQ(f.version, 150);
        // Must stop the test on a mismatch, because models[0] is read below and an unreadable file
        // has no models.
        ASSERT_EQ(f.models.size(), fact.models);
        EXPECT_EQ(TotalVoxels(f), fact.voxels);
        EXPECT_EQ(f.models[0].size, fact.size);
        // The bounds start reversed, so the first voxel sets both. A model without voxels would
        // leave lo at 255 and hi at 0 and fail the comparison.
        glm::ivec3 lo(255), hi(0);
        for (const auto& v : f.models[0].voxels) {
            lo = glm::min(lo, glm::ivec3(v.x, v.y, v.z));
            hi = glm::max(hi, glm::ivec3(v.x, v.y, v.z));
        }
        EXPECT_EQ(lo, fact.min);
        EXPECT_EQ(hi, fact.max);
        EXPECT_EQ(Indices(f), fact.indices);
        EXPECT_EQ(f.hasPalette, fact.rgba);
        EXPECT_FALSE(f.hasSceneGraph);
    }
}

TEST_F(VoxFixtures, PaletteColoursMatchTheReadme) {
    // Without RGBA the default palette shows.
    const vox::File wall = Read("Wall_Straight_Huge_W.vox");
    // The palette is read with the voxel's colour index as it stands; the caller subtracts
    // nothing.
    EXPECT_EQ(wall.palette[141], Hex(0x660099));
    EXPECT_EQ(wall.palette[241], Hex(0x000077));
    EXPECT_EQ(wall.palette[245], Hex(0x000011));
    EXPECT_EQ(wall.palette[249], Hex(0xaaaaaa));
    EXPECT_EQ(wall.palette[253], Hex(0x444444));

    // The RGBA chunk is the default palette with every fourth index from 9 to 233 and every second
    // from 235 to 255 changed: this pins the shift by one.
    const vox::File factory = Read("Factory_Large_W.vox");
    const vox::Palette standard = vox::DefaultPalette();
    for (int i = 1; i < 256; ++i) {
        // Index 137 counts as changed because 137 - 9 = 128 divides by 4, while 138 does not. The
        // test below needs equality at each unchanged index and a difference at each changed one,
        // so a palette moved by one entry fails.
        const bool changed = (i >= 9 && i <= 233 && (i - 9) % 4 == 0) || (i >= 235 && (i - 235) % 2 == 0);
        EXPECT_EQ(factory.palette[size_t(i)] == standard[size_t(i)], !changed) << "index " << i;
    }

    const vox::File dock = Read("Dock_Large_W.vox");
    EXPECT_EQ(dock.palette[1], Hex(0x000000));
    EXPECT_EQ(dock.palette[161], Hex(0xf2f29c));
    EXPECT_EQ(dock.palette[169], Hex(0xf2f29c));

    const vox::File idu = Read("Idu_Template.vox");
    const uint32_t first[] = {0xe2e2cf, 0xa5bc9a, 0xc3aa77, 0xc87c23, 0x959595};
    // Entry i of the list belongs to index i + 1, so 0xe2e2cf is expected at palette[1].
    for (int i = 0; i < 5; ++i) EXPECT_EQ(idu.palette[size_t(i) + 1], Hex(first[i]));
    // The remaining entries must equal a default Rgba, not the default palette's colours: a
    // palette in the file replaces the default whole.
    for (int i = 6; i < 256; ++i) EXPECT_EQ(idu.palette[size_t(i)], vox::Rgba{}) << "index " << i;
}

TEST_F(VoxFixtures, MultipleModelSceneIsPlacedPerInstance) {
    const vox::File f = Read("test_multiple_model_scene.vox");
    // The fixed model numbers used below, up to 39, rely on this count.
    ASSERT_EQ(f.models.size(), 41u);
    EXPECT_EQ(TotalVoxels(f), 6053u);
    EXPECT_EQ(f.models[39].size, glm::ivec3(8, 8, 8));
    EXPECT_EQ(f.models[10].voxels.size(), 288u);
    EXPECT_EQ(f.models[28].voxels.size(), 8u);
    EXPECT_EQ(Indices(f), (std::set<int>{17, 18, 19, 20, 21, 22, 23}));
    EXPECT_EQ(f.palette[1], (vox::Rgba{255, 0, 255, 255}));
    ASSERT_TRUE(f.hasSceneGraph);
    ASSERT_EQ(f.placements.size(), 104u);
    size_t placed = 0;
    // A model is counted once for each placement that uses it, which is why 12926 voxels are
    // placed while only 6053 are stored.
    for (const auto& p : f.placements) placed += f.models[size_t(p.model)].voxels.size();
    EXPECT_EQ(placed, 12926u);

    // Placement 0: model 0 at "54 14 10", unturned; placement 1: model 1 at "62 14 10" with _r 17.
    EXPECT_EQ(f.placements[0].model, 0);
    EXPECT_EQ(f.placements[0].transform.translation, glm::ivec3(54, 14, 10));
    EXPECT_EQ(f.placements[0].transform.rotation, glm::imat3x3(1));
    EXPECT_EQ(f.placements[1].model, 1);
    EXPECT_EQ(f.placements[1].transform.translation, glm::ivec3(62, 14, 10));
    // 17: row 0 takes -y, row 1 takes x, row 2 takes z.
    EXPECT_EQ(f.placements[1].transform.rotation * glm::ivec3(1, 2, 3), glm::ivec3(-2, 1, 3));
    EXPECT_EQ(f.placements[103].model, 23);
    EXPECT_EQ(f.placements[103].transform.translation, glm::ivec3(36, 86, 10));
}

TEST_F(VoxFixtures, EmptySceneReadsButMakesNoScene) {
    const vox::File idu = Read("Idu_Template.vox");
    EXPECT_TRUE(idu.models.empty());
    EXPECT_TRUE(idu.hasSceneGraph);
    EXPECT_TRUE(idu.placements.empty());
    std::string error;
    // Reading accepts a file without models, but building refuses it. The name passed in becomes
    // the start of the error text.
    EXPECT_FALSE(vox::SceneBuilder::Build(idu, "Idu_Template.vox", error));
    EXPECT_EQ(error, "Idu_Template.vox: the model holds no voxel");
}

TEST_F(VoxFixtures, SceneTurnsZUpIntoYUp) {
    std::string error;
    auto scene = vox::SceneBuilder::Load(Folder() / "Wall_Straight_Huge_W.vox", error);
    ASSERT_TRUE(scene) << error;
    EXPECT_EQ(scene->voxels.size(), 24305u);
    // The same wall has file bounds (28, 16, 0) to (54, 63, 47) in the facts above. Swapping y and
    // z gives these numbers, with no other shift, as this file has no scene graph.
    EXPECT_EQ(scene->min, glm::ivec3(28, 0, 16));
    EXPECT_EQ(scene->max, glm::ivec3(54, 47, 63));
}
