// Bad .vox input is refused with a message naming the fault, never a crash.
#include <gtest/gtest.h>

#include "tests/tools/vox_bytes.h"
#include "tools/vox/vox_reader.h"
#include "tools/vox/vox_scene.h"

namespace {

// Builds .vox files byte by byte with one fault in each and compares the reader's message. Refusal
// parses the bytes, expects no result and hands back the error text for the test to examine. Cut
// shortens a finished file, while WithGraph adds scene graph nodes behind a small model, so that a
// refusal comes from the nodes. The last two tests go on to the scene builder, with a file that
// parses but holds no voxel and with a path that cannot be read.
std::string Refusal(const std::vector<uint8_t>& bytes) {
    std::string error;
    EXPECT_FALSE(vox::Reader::Parse(bytes, "bad.vox", error));
    return error;
}

// Takes the bytes by value, so the caller's file stays whole for the next case. The length kept
// must not exceed the size, or zeros would be added instead.
std::vector<uint8_t> Cut(std::vector<uint8_t> bytes, size_t keep) {
    bytes.resize(keep);
    return bytes;
}

// Model 0 is the only one in the file, which is why a shape naming model 3 is refused.
VoxBytes WithGraph(const VoxBytes& nodes) {
    VoxBytes c = VoxBytes::SmallModel();
    c.Bytes(nodes.bytes);
    return c;
}

}  // namespace

TEST(VoxBadInput, EachFaultIsNamed) {
    const std::vector<uint8_t> good = VoxBytes::File(VoxBytes::SmallModel());
    // Some counts outrun the bytes: 1000 voxels at 4 bytes each need 4000, and 1 << 30 dictionary
    // pairs are claimed with none following. The cut at 6 bytes falls inside the version number,
    // after the 4 header letters. In the cycle case transform 5 is the root and node 2 points back
    // to group 1; in the no root case node 0 is its own child, so no transform is free of a
    // parent.
    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* message;
    } cases[] = {
        {"empty", {}, "bad.vox: not a .vox file (no 'VOX ' header)"},
        {"text", {'{', '}', '\n', ' ', ' '}, "bad.vox: not a .vox file (no 'VOX ' header)"},
        {"version", VoxBytes::File(VoxBytes::SmallModel(), 151), "bad.vox: version 151 is not one this reader knows (150 or 200)"},
        {"header cut", Cut(good, 6), "bad.vox: header: truncated"},
        {"not MAIN", VoxBytes().Raw("VOX ").I32(150).Raw("MAIX").I32(0).I32(0).bytes, "bad.vox: the first chunk is 'MAIX', not MAIN"},
        {"MAIN cut", Cut(good, good.size() - 3), "bad.vox: chunk 'MAIN': truncated"},
        {"child cut", VoxBytes::File(VoxBytes().Raw("SIZE").I32(12).I32(0).I32(2)), "bad.vox: chunk 'SIZE': truncated"},
        {"negative size", VoxBytes::File(VoxBytes().Raw("SIZE").I32(-4).I32(0)), "bad.vox: chunk 'SIZE': negative size"},
        {"SIZE short", VoxBytes::File(VoxBytes().Chunk("SIZE", VoxBytes().I32(2).I32(2))), "bad.vox: chunk SIZE: truncated"},
        {"over 256", VoxBytes::File(VoxBytes().Chunk("SIZE", VoxBytes::Size(2, 257, 2))),
         "bad.vox: SIZE of model 0: 2x257x2 has an edge over 256"},
        {"zero edge", VoxBytes::File(VoxBytes().Chunk("SIZE", VoxBytes::Size(0, 1, 1))),
         "bad.vox: SIZE of model 0: 0x1x1 has an edge below 1"},
        {"voxel outside", VoxBytes::File(VoxBytes().Chunk("SIZE", VoxBytes::Size(2, 2, 2)).Chunk("XYZI", VoxBytes::Voxels({{0, 2, 0, 1}}))),
         "bad.vox: XYZI of model 0: voxel 0 at (0, 2, 0) lies outside the size 2x2x2"},
        {"voxel count", VoxBytes::File(VoxBytes().Chunk("SIZE", VoxBytes::Size(2, 2, 2)).Chunk("XYZI", VoxBytes().I32(1000).I32(0))),
         "bad.vox: chunk XYZI: truncated (1000 voxels do not fit in 4 bytes)"},
        {"XYZI alone", VoxBytes::File(VoxBytes().Chunk("XYZI", VoxBytes::Voxels({}))), "bad.vox: XYZI of model 0: no SIZE before it"},
        {"SIZE alone", VoxBytes::File(VoxBytes().Chunk("SIZE", VoxBytes::Size(1, 1, 1))), "bad.vox: SIZE of model 0 has no XYZI after it"},
        {"RGBA short", VoxBytes::File(VoxBytes().Chunk("RGBA", VoxBytes().I32(0))), "bad.vox: chunk RGBA: truncated"},
        {"dict count", VoxBytes::File(VoxBytes().Chunk("nTRN", VoxBytes().I32(0).I32(1 << 30))),
         "bad.vox: chunk nTRN: truncated (1073741824 dictionary pairs"},
        {"missing child", VoxBytes::File(WithGraph(VoxBytes().Chunk("nTRN", VoxBytes::Transform(0, 9, {})))),
         "bad.vox: node 0: child node 9 does not exist"},
        {"model index", VoxBytes::File(WithGraph(VoxBytes().Chunk("nTRN", VoxBytes::Transform(0, 1, {})).Chunk("nSHP", VoxBytes::Shape(1, 3)))),
         "bad.vox: nSHP node 1: model 3 does not exist (the file has 1)"},
        {"cycle", VoxBytes::File(WithGraph(VoxBytes().Chunk("nTRN", VoxBytes::Transform(5, 1, {})).Chunk("nGRP", VoxBytes::Group(1, {2})).Chunk("nTRN", VoxBytes::Transform(2, 1, {})))),
         "bad.vox: node 2: child node 1 is its own ancestor"},
        {"no root", VoxBytes::File(WithGraph(VoxBytes().Chunk("nTRN", VoxBytes::Transform(0, 0, {})))),
         "bad.vox: scene graph: no transform node is the root"},
        {"twice", VoxBytes::File(WithGraph(VoxBytes().Chunk("nSHP", VoxBytes::Shape(1, 0)).Chunk("nSHP", VoxBytes::Shape(1, 0)))),
         "bad.vox: nSHP node 1: the node id is used twice"},
        {"rotation", VoxBytes::File(WithGraph(VoxBytes().Chunk("nTRN", VoxBytes::Transform(0, 1, {{"_r", "15"}})))),
         "bad.vox: nTRN node 0: _r '15' is not a rotation"},
        {"translation", VoxBytes::File(WithGraph(VoxBytes().Chunk("nTRN", VoxBytes::Transform(0, 1, {{"_t", "1 2"}})))),
         "bad.vox: nTRN node 0: _t '1 2' is not three whole numbers"},
        {"far away", VoxBytes::File(WithGraph(VoxBytes().Chunk("nTRN", VoxBytes::Transform(0, 1, {{"_t", "1 2 3000000"}})))),
         "bad.vox: nTRN node 0: _t '1 2 3000000' is not three whole numbers within +-1000000"},
        {"empty shape", VoxBytes::File(WithGraph(VoxBytes().Chunk("nSHP", VoxBytes().I32(1).Dict({}).I32(0)))),
         "bad.vox: nSHP node 1: holds no model"},
    };
    for (const auto& c : cases) {
        // Matches the start of the text only, since some expected messages stop before their full
        // end. The second parse runs only when the check fails, to print the text.
        EXPECT_EQ(Refusal(c.bytes).rfind(c.message, 0), 0u) << c.what << ": " << Refusal(c.bytes);
    }
}

TEST(VoxBadInput, SharedNodesCannotBlowUpTheWalk) {
    // Each group lists the next transform 8 times: 8^12 paths in a few hundred bytes.
    VoxBytes nodes;
    nodes.Chunk("nTRN", VoxBytes::Transform(0, 1, {}));
    for (int level = 0; level < 12; ++level) {
        // Groups take ids 1, 3, up to 23 and transforms 2, 4, up to 24, so the last transform
        // leads to the shape at 25.
        const int group = 1 + 2 * level, next = group + 1;
        nodes.Chunk("nGRP", VoxBytes::Group(group, std::vector<int>(8, next)));
        nodes.Chunk("nTRN", VoxBytes::Transform(next, next + 1, {}));
    }
    nodes.Chunk("nSHP", VoxBytes::Shape(25, 0));
    const std::string error = Refusal(VoxBytes::File(WithGraph(nodes)));
    // The exact wording is left open, but the refusal must come without walking all 68,719,476,736
    // paths.
    EXPECT_NE(error.find("scene graph: "), std::string::npos) << error;
}

TEST(VoxBadInput, EmptyModelMakesNoScene) {
    std::string error;
    // Parsing must succeed: a model without voxels is well formed, and it is the scene builder
    // that refuses it.
    const auto file = vox::Reader::Parse(
        VoxBytes::File(VoxBytes().Chunk("SIZE", VoxBytes::Size(4, 4, 4)).Chunk("XYZI", VoxBytes::Voxels({}))), "empty.vox", error);
    ASSERT_TRUE(file) << error;
    EXPECT_FALSE(vox::SceneBuilder::Build(*file, "empty.vox", error));
    EXPECT_EQ(error, "empty.vox: the model holds no voxel");
}

TEST(VoxBadInput, MissingFileIsNamed) {
    std::string error;
    EXPECT_FALSE(vox::SceneBuilder::Load("/nonexistent/model.vox", error));
    // The path is repeated as given, not shortened to the file name.
    EXPECT_EQ(error, "/nonexistent/model.vox: cannot be read");
}
