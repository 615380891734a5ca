// Level files: the shipped levels load, and each kind of content fault is refused by name.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "game/site/level_file.h"

namespace {

// Built from the source folder given at compile time, so the tests do not depend on the directory
// they are started from.
const std::filesystem::path kLevels = std::filesystem::path(VC_SOURCE_DIR) / "tests" / "fixtures" / "levels";

// Reads the file anew on each call, so every case spoils its own copy of a valid level.
nlohmann::json Tower() {
    std::ifstream in(kLevels / "tower.json");
    return nlohmann::json::parse(in);
}

// Turns the level back into text and expects it to be refused. The name bad.json only labels the
// message; no such file is read.
std::string Refusal(const nlohmann::json& level) {
    std::string error;
    EXPECT_FALSE(LevelFile::Parse(level.dump(), "bad.json", error));
    return error;
}

}  // namespace

TEST(LevelFile, ShippedLevelsLoadInPlayOrder) {
    std::string error;
    auto list = LevelFile::LoadList(kLevels, error);
    // The test has to stop here on failure, since the lines below dereference the list.
    ASSERT_TRUE(list) << error;
    ASSERT_GE(list->levels.size(), 2u);
    EXPECT_EQ(list->repeatIndex, 0);
    const LevelData& tower = list->levels[0];
    EXPECT_EQ(tower.VoxelFloors.size(), 10u);
    EXPECT_EQ(tower.VoxelCount(), 160);
    EXPECT_EQ(tower.PlatformFloors.size(), 2u);
    EXPECT_EQ(tower.LineAmount, 6);
    // Left out of the file, so a new level's value.
    EXPECT_EQ(tower.LevelEndCamLocalRot, glm::vec3(11.86f, 359.9f, 359.62f));
}

TEST(LevelFile, EachContentFaultIsRefusedNamingTheField) {
    // Each case breaks one thing in a valid level, so the message can have only one cause. Similar
    // faults are kept apart: 1e30 fits a float but lies outside the allowed range, while 1e39 does
    // not fit a float at all. A path's end is checked against the number of platforms, and its
    // start has to lie below its end.
    const struct {
        const char* fault;
        // Changes the level in place. Where two array entries are erased, the higher index goes
        // first, because erasing moves the later entries down.
        std::function<void(nlohmann::json&)> spoil;
        // The expected start of the message: file name, field with its indices, then the reason.
        const char* message;
    } cases[] = {
        {"missing field", [](auto& j) { j.erase("ClimbPaths"); }, "bad.json: ClimbPaths: is missing"},
        {"misspelt field", [](auto& j) { j["LineAmmount"] = 3; }, "bad.json: LineAmmount: is not a level field"},
        {"material outside palette", [](auto& j) { j["VoxelFloors"][2]["VoxelDatas"][5]["MaterialID"] = 3; },
         "bad.json: VoxelFloors[2].VoxelDatas[5].MaterialID: 3 is not below the palette size 3"},
        {"empty voxel floor", [](auto& j) { j["VoxelFloors"][4]["VoxelDatas"] = nlohmann::json::array(); },
         "bad.json: VoxelFloors[4].VoxelDatas: a voxel floor needs at least one voxel"},
        {"no climb path", [](auto& j) { j["ClimbPaths"] = nlohmann::json::array(); },
         "bad.json: ClimbPaths: a level needs at least one climb path"},
        {"reached floor without platform", [](auto& j) { j["PlatformFloors"].erase(1); },
         "bad.json: PlatformFloors: the voxels reach platform floor 2 but only 1 platforms are given"},
        {"floor no path ends on", [](auto& j) { j["ClimbPaths"].erase(3); j["ClimbPaths"].erase(2); },
         "bad.json: ClimbPaths: no climb path ends on platform floor 2"},
        {"voxel outside its band", [](auto& j) { j["VoxelFloors"][3]["VoxelDatas"][0]["Position"][1] = 4.5; },
         "bad.json: VoxelFloors[3].VoxelDatas[0].Position: height 4.500000 is outside platform floor 0"},
        {"wrong type", [](auto& j) { j["Fov"] = "wide"; }, "bad.json: Fov: must be a number"},
        {"bad colour", [](auto& j) { j["SkyColor"] = {1, 2, 3, 1}; }, "bad.json: SkyColor: colour parts must lie in 0..1"},
        {"whole number past 64 bits", [](auto& j) { j["LineAmount"] = UINT64_MAX; }, "bad.json: LineAmount: is out of range"},
        {"bad part type", [](auto& j) { j["PlatformFloors"][0]["Parts"][0]["PartType"] = 7; },
         "bad.json: PlatformFloors[0].Parts[0].PartType: must be 0 (Normal) to 3 (WoodColon)"},
        {"voxel far away", [](auto& j) { j["VoxelFloors"][0]["VoxelDatas"][0]["Position"][0] = 1e30; },
         "bad.json: VoxelFloors[0].VoxelDatas[0].Position[0]: 1e+30 is not in -4096 to 4096"},
        {"number past float", [](auto& j) { j["BrickDistance"] = 1e39; }, "bad.json: BrickDistance: is too large"},
        {"model wider than the volume",
         [](auto& j) {
             // Both positions are within the limit of 4096, so only the size of the whole model is
             // at fault. From -4000 to 4000 there are 8001 cells, and 8001 x 10 x 8001 is about
             // 640 million, far above the 16.8 million allowed.
             j["VoxelFloors"][0]["VoxelDatas"][0]["Position"] = {-4000.0, 0.5, -4000.0};
             j["VoxelFloors"][0]["VoxelDatas"][1]["Position"] = {4000.0, 0.5, 4000.0};
         },
         "bad.json: VoxelFloors: the model spans 8001 x 10 x 8001 cells, more than the building's 1.67772e+07"},
        {"camera far away", [](auto& j) { j["CamLocalPos"] = {0, 14, -5000}; },
         "bad.json: CamLocalPos[2]: -5000 is not in -4096 to 4096"},
        {"narrow view", [](auto& j) { j["Fov"] = 2; }, "bad.json: Fov: 2 is not in 10 to 90 (or 0 for the scene's own)"},
        {"wide view", [](auto& j) { j["Fov"] = 179; }, "bad.json: Fov: 179 is not in 10 to 90 (or 0 for the scene's own)"},
        {"no brick lines", [](auto& j) { j["LineAmount"] = 0; }, "bad.json: LineAmount: 0 is not in 1 to 8"},
        {"more lines than an area has", [](auto& j) { j["LineAmount"] = 9; }, "bad.json: LineAmount: 9 is not in 1 to 8"},
        {"more brick areas than the scene has", [](auto& j) { j["BrickAreaAmount"] = 4; },
         "bad.json: BrickAreaAmount: 4 is not in 1 to 3"},
        {"pile inside the building", [](auto& j) { j["BrickDistance"] = -30; },
         "bad.json: BrickDistance: -30 is not in 10 to 200"},
        {"platform below the ground", [](auto& j) { j["PlatformFloors"][1]["Height"] = -8; },
         "bad.json: PlatformFloors[1].Height: -8 is not in 0 to 4096"},
        {"path past the top platform", [](auto& j) { j["ClimbPaths"][3]["pathStartEndFloors"] = {1, 3}; },
         "bad.json: ClimbPaths[3].pathStartEndFloors end: 3 is not in 1 to 2"},
        {"path down", [](auto& j) { j["ClimbPaths"][2]["pathStartEndFloors"] = {2, 1}; },
         "bad.json: ClimbPaths[2].pathStartEndFloors start: 2 is not in 0 to 0"},
        {"path from below the ground", [](auto& j) { j["ClimbPaths"][0]["pathStartEndFloors"] = {-1, 1}; },
         "bad.json: ClimbPaths[0].pathStartEndFloors start: -1 is not in 0 to 0"},
    };
    for (const auto& c : cases) {
        nlohmann::json level = Tower();
        c.spoil(level);
        // Finding the message at position 0 means that the error begins with it; more text may
        // follow.
        EXPECT_EQ(Refusal(level).rfind(c.message, 0), 0u) << c.fault << ": " << Refusal(level);
    }
    std::string error;
    // Broken text is tested apart, because the cases above edit parsed JSON and so cannot produce
    // it.
    EXPECT_FALSE(LevelFile::Parse("{ not json", "broken.json", error));
    EXPECT_EQ(error.rfind("broken.json: not valid JSON", 0), 0u) << error;
}

TEST(LevelFile, ListRefusesABadRepeatIndexAnEmptyListAndPathsOutOfTheFolder) {
    // mkdtemp writes the folder's final name over the X characters, so the pattern has to be a
    // writable array and not a string literal.
    char pattern[] = "/tmp/vc-levels-XXXXXX";
    const std::filesystem::path dir = mkdtemp(pattern);
    // A valid level lies beside the list, so a refusal comes from the list itself and not from a
    // level it names.
    std::filesystem::copy_file(kLevels / "tower.json", dir / "tower.json");
    // With a single level the only valid repeat index is 0, which is why both 1 and -1 are refused
    // with the range 0..0. A path that leaves the folder is refused for its form, with a different
    // message from a plain name whose file is absent.
    const struct {
        const char* list;
        const char* message;
    } cases[] = {
        {R"({"levels": ["tower.json"], "repeatIndex": 1})", "repeatIndex: 1 is not in 0..0"},
        {R"({"levels": ["tower.json"], "repeatIndex": -1})", "repeatIndex: -1 is not in 0..0"},
        {R"({"levels": [], "repeatIndex": 0})", "levels: the list of levels is empty"},
        {R"({"levels": ["../tower.json"], "repeatIndex": 0})", "levels[0]: '../tower.json' is not a file name"},
        {R"({"levels": ["missing.json"], "repeatIndex": 0})", "missing.json: cannot be read"},
    };
    for (const auto& c : cases) {
        // The unnamed stream is closed at the end of the statement, so the list is fully written
        // before LoadList opens it. Each case replaces the previous text.
        std::ofstream(dir / "levels.json") << c.list;
        std::string error;
        EXPECT_FALSE(LevelFile::LoadList(dir, error));
        // The message may stand anywhere in the error, as other text can come before it.
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
    std::filesystem::remove_all(dir);
}

TEST(LevelFile, ListReadsTheBonusRoundsAndRefusesBadOnes) {
    char pattern[] = "/tmp/vc-levels-XXXXXX";
    const std::filesystem::path dir = mkdtemp(pattern);
    std::filesystem::copy_file(kLevels / "tower.json", dir / "tower.json");
    // The outer object is left open here. Each use appends the bonus value and the closing brace.
    const std::string head = R"({"levels": ["tower.json"], "repeatIndex": 0, "bonus": )";
    std::ofstream(dir / "levels.json") << head << R"({"every": 3, "models": ["cake.vox", "girl.vox"]}})";
    std::string error;
    auto list = LevelFile::LoadList(dir, error);
    ASSERT_TRUE(list) << error;
    EXPECT_EQ(list->bonusEvery, 3);
    // Neither model file exists in the folder, yet the list loads: the names are checked for form
    // here, not for a file behind them.
    EXPECT_EQ(list->bonusModels, (std::vector<std::string>{"cake.vox", "girl.vox"}));
    // The models must be plain names ending in .vox, so both a path and another extension are
    // refused. Where the models are left out altogether, only the field's name is expected in the
    // error.
    const struct {
        const char* bonus;
        const char* message;
    } cases[] = {
        {R"({"every": 0, "models": ["cake.vox"]})", "bonus.every: 0 is below 1"},
        {R"({"every": 2, "models": []})", "bonus.models: the list of bonus models is empty"},
        {R"({"every": 2, "models": ["../cake.vox"]})", "bonus.models[0]: '../cake.vox' is not a .vox file name"},
        {R"({"every": 2, "models": ["cake.json"]})", "bonus.models[0]: 'cake.json' is not a .vox file name"},
        {R"({"every": 2})", "bonus.models"},
        {R"({"every": 2, "models": ["cake.vox"], "often": 1})", "bonus.often: is not a level field"},
    };
    for (const auto& c : cases) {
        // The closing brace completes the object opened in head, so each text is valid JSON and
        // only its bonus part is at fault.
        std::ofstream(dir / "levels.json") << head << c.bonus << "}";
        EXPECT_FALSE(LevelFile::LoadList(dir, error)) << c.bonus;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
    std::filesystem::remove_all(dir);
}
