// Headless runs end to end: frame count, the summary, the first level, the save and the input
// journal.
#include "app/runner/game_session.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/storage/data_folder.h"
#include "tests/app/test_assets.h"

namespace {

// Each test fills in one set of options, runs a whole game session on a fresh temporary folder,
// then judges it from outside: by exit code, the two text streams and the files left behind. Run
// builds a new session from the options as they stand, so a test can record in one run and replay
// in the next by changing them in between. The folder must exist before the options point at it,
// and the data folder's path is cleared before the folder is deleted.
class HeadlessRun : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the final name over the X's, so the pattern has to be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/vc-session-XXXXXX";
        dir = mkdtemp(pattern);
        options.headless = true;
        options.dataDir = dir;
    }
    void TearDown() override {
        engine::DataFolder::SetPath({});
        std::filesystem::remove_all(dir);
    }
    int Run() {
        // Both streams start empty for each run, since the tests expect the summary at position 0
        // and one test checks the errors of several runs in turn.
        out.str("");
        err.str("");
        // The session is destroyed when Run returns, before a test reads the save, the journal or
        // the analytics it wrote.
        app::GameSession session(options, out, err);
        return session.Run();
    }
    TestAssets assets;
    std::filesystem::path dir;
    app::AppOptions options;
    std::ostringstream out;
    std::ostringstream err;
};

}  // namespace

TEST_F(HeadlessRun, FiveGameSecondsAreOneHundredFiftyFrames) {
    options.gameSeconds = 5;
    EXPECT_EQ(Run(), app::kExitOk) << err.str();
    // rfind with position 0 matches only at the very start. 5 s at 30 frames a second give 150
    // frames; what follows the last comma is left unchecked.
    EXPECT_EQ(out.str().rfind("voxel-crew: 150 frames, 5.00 game s, ", 0), 0u) << out.str();
    EXPECT_TRUE(std::filesystem::exists(dir / "save.db"));
}

TEST_F(HeadlessRun, RecordedJournalReplaysToItsLastFrame) {
    options.gameSeconds = 1;
    options.record = dir / "journal.txt";
    ASSERT_EQ(Run(), app::kExitOk) << err.str();
    // The second run must not record over the journal it reads, and with no game time set it is
    // the journal that ends it, after the 30 frames of the recorded second.
    options.record.clear();
    options.gameSeconds.reset();
    options.replay = dir / "journal.txt";
    EXPECT_EQ(Run(), app::kExitOk) << err.str();
    EXPECT_EQ(out.str().rfind("voxel-crew: 30 frames, 1.00 game s, ", 0), 0u) << out.str();
}

TEST_F(HeadlessRun, FirstVersionJournalReplaysOnTheFixedStep) {
    // The temporary stream closes at the end of the statement, so the file is complete before Run
    // opens it. Its last event is on frame 5, so the run's length of 30 frames comes from
    // gameSeconds.
    std::ofstream(dir / "old.txt")
        << "voxel-crew input journal 1\n3 finger-down 0 540 900\n5 finger-up 0 540 900\n";
    options.replay = dir / "old.txt";
    options.gameSeconds = 1;
    EXPECT_EQ(Run(), app::kExitOk) << err.str();
    EXPECT_EQ(out.str().rfind("voxel-crew: 30 frames, 1.00 game s, ", 0), 0u) << out.str();
}

// Content takes seconds to load, so the files and folders named on the command line are checked
// first: with content that cannot load, only the argument at fault is reported.
TEST_F(HeadlessRun, UnusableFilesAndFoldersAreRefusedBeforeAnyContentLoads) {
    std::filesystem::create_directories(dir / "broken" / "levels");
    std::ofstream(dir / "broken" / "levels" / "levels.json") << "{";
    // This replaces the folder the assets member set for the fixture; that member's destructor
    // puts back the value from before the test.
    setenv("VOXEL_CREW_ASSETS", (dir / "broken").c_str(), 1);
    // A plain file where a folder is needed: nothing can be created below it, whatever the user's
    // rights.
    std::ofstream(dir / "file") << "in the way\n";
    std::ofstream(dir / "bad.txt") << "not a journal\n";
    const struct {
        // A plain function pointer suffices because the lambdas capture nothing; the folder is
        // passed in instead.
        void (*set)(app::AppOptions&, const std::filesystem::path&);
        int code;
        const char* mentions;
    } cases[] = {
        {[](app::AppOptions& o, const std::filesystem::path& d) { o.dataDir = d / "file" / "sub"; },
         app::kExitUsage, "--data-dir: cannot create "},
        {[](app::AppOptions& o, const std::filesystem::path& d) {
             o.record = d / "missing" / "journal.txt";
         },
         app::kExitUsage, "--record: cannot write "},
        {[](app::AppOptions& o, const std::filesystem::path& d) {
             o.screenshot = d / "missing" / "shot.png";
         },
         app::kExitUsage, "/missing is not a folder"},
        {[](app::AppOptions& o, const std::filesystem::path& d) {
             o.screenshot = d / "file" / "shot.png";
         },
         app::kExitUsage, "--screenshot: cannot write "},
        {[](app::AppOptions& o, const std::filesystem::path& d) { o.replay = d / "bad.txt"; },
         app::kExitFailure, "--replay: "},
    };
    for (const auto& c : cases) {
        // Options start afresh for each case, or the bad path of the case before would still be
        // set and could be the one reported.
        options = {};
        options.headless = true;
        options.dataDir = dir;
        c.set(options, dir);
        EXPECT_EQ(Run(), c.code) << err.str();
        EXPECT_NE(err.str().find(c.mentions), std::string::npos) << err.str();
        EXPECT_EQ(err.str().find("levels.json"), std::string::npos) << err.str();
    }
}

TEST_F(HeadlessRun, SecondCopyOnTheSameSaveIsRefused) {
    std::string error;
    // This store has to stay open until Run returns, as it plays the part of the other running
    // copy.
    auto first = engine::SqliteStore::Open(dir, &error);
    ASSERT_TRUE(first) << error;
    options.gameSeconds = 1;
    EXPECT_EQ(Run(), app::kExitFailure);
    EXPECT_NE(err.str().find("in use by another running copy"), std::string::npos) << err.str();
}

TEST_F(HeadlessRun, TheStartButtonPlaysTheFirstLevelAndItsProgressIsSaved) {
    // A tap on the start screen's button (1080x1920) once the logo has played and the cover lifted.
    std::ofstream(dir / "start.txt") << "voxel-crew input journal 1\n180 finger-down 1 540 1560\n181 finger-up 1 540 1560\n";
    options.replay = dir / "start.txt";
    options.gameSeconds = 30;
    ASSERT_EQ(Run(), app::kExitOk) << err.str();
    std::ifstream analytics(dir / "analytics.jsonl");
    const std::string events((std::istreambuf_iterator<char>(analytics)),
                             std::istreambuf_iterator<char>());
    const auto menu = events.find("\"event\":\"main_menu_loaded\"");
    const auto started = events.find("\"event\":\"level_started\",\"level_number\":1");
    ASSERT_NE(menu, std::string::npos) << events;
    ASSERT_NE(started, std::string::npos) << events;
    // Events are compared by their position in the file, so the menu must have been written before
    // the level start.
    EXPECT_LT(menu, started);
    std::string error;
    // The save can be opened here only because the session is gone; a store still open would
    // refuse a second one.
    auto save = engine::SqliteStore::Open(dir, &error);
    ASSERT_TRUE(save) << error;
    EXPECT_TRUE(save->HasKey("CurrentModelRatio"));
}

TEST_F(HeadlessRun, TheBotPlaysBothTestLevelsAndStopsOnTheSecondLevelComplete) {
    options.autoplay = true;
    options.untilLevel = 2;
    options.seed = 7;
    // The capture has to exist before Run to count its lines. The one counted below is logged at
    // Error level although the run succeeds, once for each of the two levels.
    engine::LogCapture log;
    ASSERT_EQ(Run(), app::kExitOk) << err.str();
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Bina bitti"), 2);
    EXPECT_NE(out.str().find("level 1: "), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("level 2: "), std::string::npos) << out.str();
    EXPECT_NE(out.str().find(", gains "), std::string::npos) << "each level's gains: " << out.str();

    std::ifstream analytics(dir / "analytics.jsonl");
    std::vector<std::string> levelEvents;
    for (std::string line; std::getline(analytics, line);) {
        if (line.find("\"event\":\"level_") == std::string::npos) continue;
        // The line is cut before its frame number, which depends on how fast the bot plays. This
        // also drops the closing brace, so the expected strings have none.
        levelEvents.push_back(line.substr(0, line.find(",\"frame\"")));
    }
    // The completion event is sent without its number.
    EXPECT_EQ(levelEvents, (std::vector<std::string>{R"({"event":"level_started","level_number":1)",
                                                     R"({"event":"level_completed")",
                                                     R"({"event":"level_started","level_number":2)",
                                                     R"({"event":"level_completed")"}));

    std::string error;
    auto save = engine::SqliteStore::Open(dir, &error);
    ASSERT_TRUE(save) << error;
    EXPECT_EQ(save->GetInt("CurrentLevel"), 2);
    // The fallback of -1 tells a missing key from a stored 0: only a ratio really saved as 0
    // passes.
    EXPECT_EQ(save->GetFloat("CurrentModelRatio", -1.0f), 0.0f);
    EXPECT_EQ(save->GetInt("minionLevel0"), 1);
    // The money is stored as text. stod throws on an empty string, so a missing amount fails the
    // test as well.
    EXPECT_GT(std::stod(save->GetString("CurrencyMoney")), 0.0);
}
