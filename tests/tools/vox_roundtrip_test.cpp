// The writer and reader agree: every shipped building survives a round trip.
#include <gtest/gtest.h>

#include "tests/tools/vox_bytes.h"
#include "tools/models/buildings.h"
#include "tools/vox/default_palette.h"
#include "tools/vox/vox_reader.h"
#include "tools/vox/vox_scene.h"
#include "tools/vox/vox_writer.h"

namespace {

// Checks the writer, reader and scene builder against each other on files made in memory. Shipped
// buildings go through Write and Parse and are then compared field by field, while other tests
// feed the reader bytes put together by hand or follow a turned placement into the built scene.
// The comparison covers models, palette and placements; version and the two flags are left to the
// tests themselves.
void ExpectSame(const vox::File& a, const vox::File& b) {
    // The counts are asserted first because the loops index both sides by the length of a. A
    // failed assert leaves only this helper, not the calling test.
    ASSERT_EQ(a.models.size(), b.models.size());
    for (size_t i = 0; i < a.models.size(); ++i) {
        EXPECT_EQ(a.models[i].size, b.models[i].size);
        EXPECT_EQ(a.models[i].voxels, b.models[i].voxels);
    }
    EXPECT_EQ(a.palette, b.palette);
    ASSERT_EQ(a.placements.size(), b.placements.size());
    for (size_t i = 0; i < a.placements.size(); ++i) {
        EXPECT_EQ(a.placements[i].model, b.placements[i].model);
        EXPECT_EQ(a.placements[i].transform.translation, b.placements[i].transform.translation);
        EXPECT_EQ(a.placements[i].transform.rotation, b.placements[i].transform.rotation);
    }
}

}  // namespace

TEST(VoxRoundTrip, EveryBuildingReadsBackAsWritten) {
    for (const models::Building& building : models::Buildings()) {
        SCOPED_TRACE(building.name);
        const vox::File made = building.make();
        std::string error;
        const auto read = vox::Reader::Parse(vox::Writer::Write(made), building.name, error);
        ASSERT_TRUE(read) << error;
        // Shows that the palette compared next came from the written bytes and not from the
        // default that stands in when a file has none.
        EXPECT_TRUE(read->hasPalette);
        ExpectSame(made, *read);
    }
}

TEST(VoxRoundTrip, BuildingsGrowFromAboutSixHundredToTwentyThousandVoxels) {
    size_t previous = 0;
    for (const models::Building& building : models::Buildings()) {
        std::string error;
        const auto scene = vox::SceneBuilder::Build(building.make(), building.name, error);
        ASSERT_TRUE(scene) << error;
        // Strictly greater, so the order of Buildings() matters and two equal sizes fail. Starting
        // from 0 also demands at least one voxel in the first building.
        EXPECT_GT(scene->voxels.size(), previous) << building.name;
        previous = scene->voxels.size();
    }
    EXPECT_EQ(models::Buildings().size(), 12u);
    EXPECT_GE(models::Buildings().front().make().models[0].voxels.size(), 500u);
    // After the loop previous holds the last building's voxel count, so these two lines bound the
    // largest one.
    EXPECT_LE(previous, 21000u);
    EXPECT_GE(previous, 19000u);
}

TEST(VoxRoundTrip, TurnedPlacementKeepsTheModelCentred) {
    // A 2x1x1 bar turned a quarter about z stands on the y axis, still covering its centre cell pair.
    vox::File file;
    file.models.push_back({{2, 1, 1}, {{0, 0, 0, 1}, {1, 0, 0, 2}}});
    glm::imat3x3 quarter(0);
    // glm indexes column first, then row: quarter[1][0] is the share of y that goes into the new
    // x.
    quarter[1][0] = -1;  // row 0 takes -y
    quarter[0][1] = 1;   // row 1 takes x
    quarter[2][2] = 1;
    file.placements.push_back({0, {quarter, {10, 20, 30}}});
    file.hasSceneGraph = true;
    std::string error;
    const auto read = vox::Reader::Parse(vox::Writer::Write(file), "turned", error);
    ASSERT_TRUE(read) << error;
    const auto scene = vox::SceneBuilder::Build(*read, "turned", error);
    ASSERT_TRUE(scene) << error;
    ASSERT_EQ(scene->voxels.size(), 2u);
    // Game axes: file (x, y, z) -> (x, z, y).
    EXPECT_EQ(scene->voxels[0].position, glm::ivec3(10, 30, 19));
    // The cells at x 0 and 1 land on file y 19 and 20, which meet at y 20, the placement's own y.
    // File (10, 20, 30) then reads (10, 30, 20) in game axes.
    EXPECT_EQ(scene->voxels[1].position, glm::ivec3(10, 30, 20));
}

TEST(VoxRoundTrip, VersionTwoHundredUnknownChunksAndNoPalette) {
    VoxBytes children = VoxBytes::SmallModel();
    // An unknown chunk with content and children of its own is stepped over by its sizes.
    children.Raw("ZZZZ").I32(3).I32(12).Raw("abc").Raw("YYYY").I32(0).I32(0);
    // A material chunk follows the unknown one, so the reader must find its place again after the
    // skip.
    children.Chunk("MATL", VoxBytes().I32(1).Dict({{"_type", "_metal"}}));
    std::string error;
    const auto file = vox::Reader::Parse(VoxBytes::File(children, 200), "v200.vox", error);
    ASSERT_TRUE(file) << error;
    EXPECT_EQ(file->version, 200);
    ASSERT_EQ(file->models.size(), 1u);
    EXPECT_EQ(file->models[0].voxels.size(), 2u);
    EXPECT_FALSE(file->hasPalette);
    // The palette is filled in even without an RGBA chunk, so users of the file need not test
    // hasPalette before looking up a colour.
    EXPECT_EQ(file->palette, vox::DefaultPalette());
}

TEST(VoxRoundTrip, HiddenNodesAndLayersPlaceNothing) {
    VoxBytes c = VoxBytes::SmallModel();
    c.Chunk("nTRN", VoxBytes::Transform(0, 1, {}));
    // The group leads to two branches, 2 to 3 and 4 to 5, and each is hidden in a different way.
    c.Chunk("nGRP", VoxBytes::Group(1, {2, 4}));
    // This branch is hidden by the node's own attribute, while its layer 0 is not hidden anywhere.
    c.Chunk("nTRN", VoxBytes().I32(2).Dict({{"_hidden", "1"}}).I32(3).I32(-1).I32(0).I32(1).Dict({}));
    c.Chunk("nSHP", VoxBytes::Shape(3, 0));
    // This node is not hidden itself; it sits on layer 7, which the LAYR chunk below hides.
    c.Chunk("nTRN", VoxBytes().I32(4).Dict({}).I32(5).I32(-1).I32(7).I32(1).Dict({{"_t", "5 0 0"}}));
    c.Chunk("nSHP", VoxBytes::Shape(5, 0));
    // The layer comes after the nodes that name it, so visibility cannot be settled while the node
    // chunks are being read.
    c.Chunk("LAYR", VoxBytes().I32(7).Dict({{"_hidden", "1"}}).I32(-1));
    std::string error;
    const auto file = vox::Reader::Parse(VoxBytes::File(c), "hidden.vox", error);
    ASSERT_TRUE(file) << error;
    // Both shapes name model 0, which exists, so the empty list comes from the hiding and not from
    // a missing model.
    EXPECT_TRUE(file->placements.empty());
}
