// --check-content: the shipped content passes and plays; a broken copy names each bad file and fails.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/runner/app_options.h"
#include "app/runner/content_check.h"
#include "engine/physics/physics_world.h"
#include "game/flow/level_manager.h"
#include "game/flow/save_data.h"
#include "game/minions/minion_file.h"
#include "tests/game/scenes/shipped_scenes_fixture.h"
#include "tests/game/start_screen.h"

namespace {

// Runs the content checker on good and spoiled folders, then plays the content it accepts. The
// spoiling tests change a temporary copy and search the report for lines that start with "ok" or
// "bad" and the file's path within the folder. The last test loads the shipped files itself, hands
// them to the real scenes and plays each level in turn, so a pass from the checker is held against
// what the game can run.
const std::filesystem::path kAssets = std::filesystem::path(VC_SOURCE_DIR) / "assets";
// Broken copies start from the small test levels: the shipped ones take seconds to check.
const std::filesystem::path kTestLevels = std::filesystem::path(VC_SOURCE_DIR) / "tests" / "fixtures" / "levels";

// Each test gets its own folder, made in SetUp and removed in TearDown, so spoiling a file touches
// neither the sources nor another test. The levels are the small test ones, but the data files are
// the shipped ones.
class BrokenCopy : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the final name over the X's, so this must be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/vc-content-XXXXXX";
        dir = mkdtemp(pattern);
        // Without the recursive option, copy takes the files directly in the folder and does not
        // go down into subfolders.
        std::filesystem::copy(kTestLevels, dir / "levels");
        std::filesystem::copy(kAssets / "data", dir / "data");
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    // Replaces the whole file. The temporary stream closes at the end of the statement, so the
    // text is on disk before the checker reads it.
    void Write(const std::filesystem::path& file, const std::string& text) { std::ofstream(dir / file) << text; }
    std::string Read(const std::filesystem::path& file) {
        std::ifstream in(dir / file);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::string Check(int expectedCode) {
        std::ostringstream out;
        // EXPECT and not ASSERT, which cannot be used in a function that returns a value. The
        // report comes back even when the code is wrong.
        EXPECT_EQ(app::CheckContent(dir, out), expectedCode);
        return out.str();
    }
    std::filesystem::path dir;
};

}  // namespace

TEST(ContentCheck, ShippedContentPassesWithOneLinePerFile) {
    std::ostringstream out;
    EXPECT_EQ(app::CheckContent(kAssets, out), app::kExitOk) << out.str();
    EXPECT_NE(out.str().find("ok levels/levels.json: "), std::string::npos);
    EXPECT_NE(out.str().find("ok data/upgrades.json: "), std::string::npos);
    EXPECT_EQ(out.str().find("bad "), std::string::npos);
}

TEST_F(BrokenCopy, EachBadFileIsNamedAndTheOthersStillReported) {
    Write("data/upgrades.json", "{ not json");
    // Valid JSON, but under a name without a checker: an unknown file counts as bad too. The "ok"
    // line for the currencies shows that the check goes on past both failures.
    Write("data/notes.json", "{}");
    const std::string report = Check(app::kExitFailure);
    EXPECT_NE(report.find("bad data/upgrades.json: "), std::string::npos) << report;
    EXPECT_NE(report.find("bad data/notes.json: no checker knows this file"), std::string::npos) << report;
    EXPECT_NE(report.find("ok data/currencies.json: "), std::string::npos) << report;
}

TEST_F(BrokenCopy, ABrokenLevelFailsItselfAndTheList) {
    // The text parses but lacks a level's fields. The list is reported bad along with the level,
    // while the tower, which is untouched, stays "ok".
    Write("levels/house.json", "{}");
    const std::string report = Check(app::kExitFailure);
    EXPECT_NE(report.find("bad levels/house.json: "), std::string::npos) << report;
    EXPECT_NE(report.find("ok levels/tower.json: "), std::string::npos) << report;
    EXPECT_NE(report.find("bad levels/levels.json: "), std::string::npos) << report;
}

TEST(ContentCheck, NoFolderIsAClearFailure) {
    std::ostringstream out;
    // The empty path stands for an assets folder that was not found.
    EXPECT_EQ(app::CheckContent({}, out), app::kExitFailure);
    EXPECT_NE(out.str().find("cannot find the game's assets folder"), std::string::npos);
}

TEST_F(BrokenCopy, AMissingFileTheGameLoadsIsBad) {
    for (const char* file : {"data/upgrades.json", "data/currencies.json", "data/minions.json", "levels/levels.json"}) {
        SCOPED_TRACE(file);
        // The file is moved aside and back rather than deleted, so each round lacks just the one
        // file it names.
        const std::filesystem::path kept = dir / "kept.json";
        std::filesystem::rename(dir / file, kept);
        const std::string report = Check(app::kExitFailure);
        EXPECT_NE(report.find("bad " + std::string(file) + ": is missing; the game cannot start without it"),
                  std::string::npos)
            << report;
        std::filesystem::rename(kept, dir / file);
    }
}

TEST_F(BrokenCopy, AValueOutOfRangeNamesTheFileTheFieldAndTheRange) {
    // Each case spoils one field of a valid file, so the message can come only from that field.
    // Ranges differ by field: 1e30 is refused as a position and as a speed multiplier, yet it is
    // the upper limit of a base price.
    const struct {
        std::filesystem::path file;
        std::function<void(nlohmann::json&)> spoil;
        std::string message;
    } cases[] = {
        {"levels/tower.json", [](auto& j) { j["VoxelFloors"][0]["VoxelDatas"][0]["Position"][0] = 1e30; },
         "VoxelFloors[0].VoxelDatas[0].Position[0]: 1e+30 is not in -4096 to 4096"},
        {"levels/house.json", [](auto& j) { j["Fov"] = 400; }, "Fov: 400 is not in 10 to 90"},
        {"levels/house.json", [](auto& j) { j["LineAmount"] = 40; }, "LineAmount: 40 is not in 1 to 8"},
        {"data/upgrades.json", [](auto& j) { j["upgrades"][2]["maxLevel"] = -5; },
         "upgrades[2].maxLevel: -5 is not in 1 to 10000"},
        {"data/upgrades.json", [](auto& j) { j["upgrades"][0]["upgradeBasePrice"] = -1000; },
         "upgrades[0].upgradeBasePrice: -1000 is not in 0.01 to 1e+30"},
        {"data/minions.json", [](auto& j) { j["levels"][1]["speedMultiplier"] = 1e30; },
         "levels[1].speedMultiplier: 1e+30 is not in 0.1 to 100"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // The text is kept as read and written back at the end, so two cases on the same file do
        // not add up.
        const std::string original = Read(c.file);
        nlohmann::json json = nlohmann::json::parse(original);
        c.spoil(json);
        Write(c.file, json.dump());
        const std::string report = Check(app::kExitFailure);
        // The line holds the path twice: first within the folder, then in full as part of the
        // loader's message, followed by the field and its range.
        const std::string line = "bad " + c.file.string() + ": " + (dir / c.file).string() + ": " + c.message;
        EXPECT_NE(report.find(line), std::string::npos) << report;
        Write(c.file, original);
    }
}

// Content that passes the check plays: every shipped level boots the real scenes and runs a frame.
class ShippedLevelsPlay : public ShippedScenesTest {
protected:
    void SetUp() override {
        ShippedScenesTest::SetUp();
        // Moves the physics world on at each fixed step. The base SetUp has to come first, since
        // the hook goes on the runtime it prepares.
        runtime.AddHook(engine::Runtime::Phase::FixedStep, [this] { physics.Step(engine::Time::FixedDeltaTime()); });
    }
    GameContent ShippedContent() {
        std::string error;
        GameContent content;
        auto levels = LevelFile::LoadList(kAssets / "levels", error);
        auto minions = MinionFile::Load(kAssets / "data" / "minions.json", error);
        auto economy = EconomyContent::Load(kAssets / "data", error);
        EXPECT_TRUE(levels && minions && economy) << error;
        // Filled only when all three loads succeed. Otherwise the content stays empty, and the
        // caller's check for an empty level list ends the test.
        if (levels && minions && economy) {
            content.levels = std::move(*levels);
            content.minions = std::move(*minions);
            content.economy = std::move(*economy);
        }
        return content;
    }
    // Plays frames until level `name` is in play, or gives up.
    bool UntilPlaying(const std::string& name) {
        // The limit of 300 frames turns a level that never starts into a failure instead of an
        // endless loop.
        for (int i = 0; i < 300; ++i) {
            const LevelData* level = LevelManager::HasInstance() ? LevelManager::LoadedLevel() : nullptr;
            // Both tests are needed: the name tells this level from the one before it, and the
            // state tells play from a loaded level still waiting for its start press.
            const bool playing = level && level->name == name && GameManager::CurrentState() == GameStates::Gameplay;
            if (playing) return true;
            PressStartWhenReady();
            Frame();
        }
        return false;
    }
    engine::PhysicsWorld physics;
};

TEST_F(ShippedLevelsPlay, EveryShippedLevelThatPassesTheCheckBootsAndPlaysAFrame) {
    std::ostringstream report;
    ASSERT_EQ(app::CheckContent(kAssets, report), app::kExitOk) << report.str();
    GameContent content = ShippedContent();
    ASSERT_FALSE(content.levels.levels.empty());
    std::vector<std::string> names;
    // The names are copied out now because Register takes the content by move below.
    for (const LevelData& level : content.levels.levels) names.push_back(level.name);
    GameScenes::Register(engine::World::Current().Scenes(), std::move(content));
    GameScenes::Boot(engine::World::Current().Scenes());
    for (size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i]);
        // Boot brings up the first level. Each later one needs its index saved before the reload,
        // which would otherwise have no new level to go to.
        if (i > 0) {
            SaveData::SetCurrentLevel(static_cast<int>(i));
            GameManager::ReloadLevel();
        }
        ASSERT_TRUE(UntilPlaying(names[i]));
        Frame();
        EXPECT_EQ(GameManager::CurrentState(), GameStates::Gameplay);
        // An error that is logged without stopping play still fails the level.
        for (const engine::LogLine& line : log.Lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
    }
}
