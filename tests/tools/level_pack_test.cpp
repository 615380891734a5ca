// The compact levels a download carries read back as the JSON does, and are checked the same way.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/site/level_file.h"
#include "tools/level_pack/level_pack.h"

namespace {

// Packs the shipped JSON levels into the compact form, loads both folders through the same list
// loader and compares the results field by field. Damaged compact bytes are then given to the
// parser directly, to see that the message names the file and the fault. The last test puts a bad
// level in a source folder and expects the pack to stop with no output folder. Tests that write
// files start from FreshFolder and remove what they made at the end.
const std::filesystem::path kLevels = std::filesystem::path(VC_SOURCE_DIR) / "assets" / "levels";

std::filesystem::path FreshFolder(const std::string& name) {
    const auto folder = std::filesystem::temp_directory_path() /
                        ("vc_level_pack_" + name + "_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    // Clears what an earlier run with the same name may have left before making the folder anew.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

// Compares with exact equality, floats included, because packing must not round a value. List
// sizes are asserted before their elements are indexed; a failed assertion leaves only this
// helper, so the caller goes on to the next level.
void ExpectSameLevel(const LevelData& a, const LevelData& b) {
    ASSERT_EQ(a.VoxelFloors.size(), b.VoxelFloors.size());
    for (size_t f = 0; f < a.VoxelFloors.size(); ++f) {
        const auto& va = a.VoxelFloors[f].VoxelDatas;
        const auto& vb = b.VoxelFloors[f].VoxelDatas;
        ASSERT_EQ(va.size(), vb.size());
        for (size_t i = 0; i < va.size(); ++i) {
            ASSERT_EQ(va[i].Position, vb[i].Position) << "floor " << f << " voxel " << i;
            ASSERT_EQ(va[i].MaterialID, vb[i].MaterialID);
        }
    }
    ASSERT_EQ(a.PlatformFloors.size(), b.PlatformFloors.size());
    for (size_t f = 0; f < a.PlatformFloors.size(); ++f) {
        EXPECT_EQ(a.PlatformFloors[f].Height, b.PlatformFloors[f].Height);
        ASSERT_EQ(a.PlatformFloors[f].Parts.size(), b.PlatformFloors[f].Parts.size());
        for (size_t i = 0; i < a.PlatformFloors[f].Parts.size(); ++i) {
            const auto& pa = a.PlatformFloors[f].Parts[i];
            const auto& pb = b.PlatformFloors[f].Parts[i];
            EXPECT_TRUE(pa.PartType == pb.PartType && pa.Position == pb.Position && pa.Rotation == pb.Rotation &&
                        pa.Scale == pb.Scale)
                << "platform " << f << " part " << i;
        }
    }
    ASSERT_EQ(a.ClimbPaths.size(), b.ClimbPaths.size());
    for (size_t i = 0; i < a.ClimbPaths.size(); ++i) {
        EXPECT_TRUE(a.ClimbPaths[i].pathStartEndFloors == b.ClimbPaths[i].pathStartEndFloors &&
                    a.ClimbPaths[i].StartPosition == b.ClimbPaths[i].StartPosition &&
                    a.ClimbPaths[i].EndPosition == b.ClimbPaths[i].EndPosition &&
                    a.ClimbPaths[i].TempPositions == b.ClimbPaths[i].TempPositions)
            << "climb path " << i;
    }
    EXPECT_EQ(a.Colors, b.Colors);
    EXPECT_EQ(a.GroundColor, b.GroundColor);
    EXPECT_EQ(a.SkyColor, b.SkyColor);
    EXPECT_EQ(a.CamLocalPos, b.CamLocalPos);
    EXPECT_EQ(a.Fov, b.Fov);
    EXPECT_EQ(a.AutoZoom, b.AutoZoom);
    EXPECT_EQ(a.EndPos, b.EndPos);
    EXPECT_EQ(a.LevelEndCamLocalPos, b.LevelEndCamLocalPos);
    EXPECT_EQ(a.LevelEndCamLocalRot, b.LevelEndCamLocalRot);
    EXPECT_EQ(a.MinBoundLocalPos, b.MinBoundLocalPos);
    EXPECT_EQ(a.MaxBoundLocalPos, b.MaxBoundLocalPos);
    EXPECT_EQ(a.LineAmount, b.LineAmount);
    EXPECT_EQ(a.BrickDistance, b.BrickDistance);
    EXPECT_EQ(a.BrickAreaAmount, b.BrickAreaAmount);
}

// Adds up the entries directly in the folder and does not descend into subfolders.
uintmax_t FolderBytes(const std::filesystem::path& folder) {
    uintmax_t total = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) total += entry.file_size();
    return total;
}

}  // namespace

TEST(LevelPack, ShippedLevelsReadBackAsTheirJsonAndTakeLessRoom) {
    const auto packed = FreshFolder("shipped");
    std::string error;
    ASSERT_TRUE(levelpack::PackFolder(kLevels, packed, error)) << error;
    // No JSON copy of this level may remain, so the list loaded from this folder has to read its
    // compact file.
    EXPECT_FALSE(std::filesystem::exists(packed / "small_house.json"));
    const auto fromJson = LevelFile::LoadList(kLevels, error);
    ASSERT_TRUE(fromJson) << error;
    const auto fromPack = LevelFile::LoadList(packed, error);
    ASSERT_TRUE(fromPack) << error;
    EXPECT_EQ(fromPack->repeatIndex, fromJson->repeatIndex);
    ASSERT_EQ(fromPack->levels.size(), fromJson->levels.size());
    for (size_t i = 0; i < fromJson->levels.size(); ++i) {
        SCOPED_TRACE(fromJson->levels[i].name);
        ExpectSameLevel(fromJson->levels[i], fromPack->levels[i]);
    }
    // The packed folder must take less than half the room of the JSON one.
    EXPECT_LT(FolderBytes(packed) * 2, FolderBytes(kLevels));
    std::filesystem::remove_all(packed);
}

// A damaged or hostile compact file is refused with its name and what is wrong, as JSON would be.
TEST(LevelPack, CompactFormIsCheckedAsTheJsonIs) {
    std::string json;
    {
        std::ifstream in(kLevels / "small_house.json");
        json.assign(std::istreambuf_iterator<char>(in), {});
    }
    // Compact is expected to pack without judging the content, so the spoiled copies below get
    // through it and the fault is left for the parser to find.
    const std::string good = levelpack::Compact(nlohmann::json::parse(json));
    nlohmann::json badPart = nlohmann::json::parse(json);
    // The spoiled copies change one thing each, so a refusal can be traced to that field by its
    // path.
    badPart["PlatformFloors"][0]["Parts"][0]["PartType"] = 7;
    nlohmann::json farVoxel = nlohmann::json::parse(json);
    farVoxel["VoxelFloors"][0]["VoxelDatas"][0]["Position"][0] = 1.0e7;
    nlohmann::json strayKey = nlohmann::json::parse(json);
    strayKey["Colours"] = nlohmann::json::array();
    // One key is set against a row of two values, written by hand in the table form.
    const nlohmann::json shortRow = {{"VoxelFloors", {{"#keys", {"VoxelDatas"}}, {"#rows", {{1, 2}}}}}};
    // Encodes the table as it stands, without passing it through Compact.
    const auto cbor = [](const nlohmann::json& j) {
        const auto bytes = nlohmann::json::to_cbor(j);
        return std::string(bytes.begin(), bytes.end());
    };
    const struct {
        const char* what;
        std::string bytes;
        const char* said;
    } cases[] = {
        {"cut short", good.substr(0, good.size() / 2), "not valid compact level"},
        {"empty", "", "not valid compact level"},
        {"JSON text", json, "not valid compact level"},
        {"part type", levelpack::Compact(badPart), "PlatformFloors[0].Parts[0].PartType"},
        {"far voxel", levelpack::Compact(farVoxel), "VoxelFloors[0].VoxelDatas[0].Position[0]"},
        {"unknown field", levelpack::Compact(strayKey), "Colours: is not a level field"},
        {"short table row", cbor(shortRow), "VoxelFloors[0]: has the wrong number of values"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        EXPECT_FALSE(LevelFile::ParseCompact(c.bytes, "house.cbor", error));
        EXPECT_NE(error.find("house.cbor: "), std::string::npos) << error;
        EXPECT_NE(error.find(c.said), std::string::npos) << error;
    }
    std::string error;
    // The unspoiled bytes must still load, which shows that the refusals come from the changes and
    // not from the packing.
    EXPECT_TRUE(LevelFile::ParseCompact(good, "house.cbor", error)) << error;
}

TEST(LevelPack, BadJsonLevelStopsThePackBeforeAnythingIsWritten) {
    const auto source = FreshFolder("bad_source");
    // The output lies inside the source, so one removal at the end clears both.
    const auto packed = source / "out";
    // The good level is listed first, so a pack that wrote files as it went would leave an output
    // folder before reaching the broken one.
    std::filesystem::copy_file(kLevels / "small_house.json", source / "small_house.json");
    // Stream temporaries close at the end of their statements, so both files are complete before
    // the pack reads them.
    std::ofstream(source / "broken.json") << "{\"Colors\": [";
    std::ofstream(source / "levels.json") << R"({"levels": ["small_house.json", "broken.json"], "repeatIndex": 0})";
    std::string error;
    EXPECT_FALSE(levelpack::PackFolder(source, packed, error));
    EXPECT_NE(error.find("broken.json"), std::string::npos) << error;
    EXPECT_FALSE(std::filesystem::exists(packed));
    std::filesystem::remove_all(source);
}
