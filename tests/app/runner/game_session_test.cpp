// Headless runs end to end: frame count, the summary, the first level, the save and the input journal.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "app/runner/game_session.h"
#include "engine/core/log.h"
#include "engine/storage/data_folder.h"

namespace {

class HeadlessRun : public ::testing::Test {
protected:
    void SetUp() override {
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
        out.str("");
        err.str("");
        app::GameSession session(options, out, err);
        return session.Run();
    }
    std::filesystem::path dir;
    app::AppOptions options;
    std::ostringstream out;
    std::ostringstream err;
};

}  // namespace

TEST_F(HeadlessRun, FiveGameSecondsAreOneHundredFiftyFrames) {
    options.gameSeconds = 5;
    EXPECT_EQ(Run(), app::kExitOk) << err.str();
    EXPECT_EQ(out.str().rfind("voxel-crew: 150 frames, 5.00 game s, ", 0), 0u) << out.str();
    EXPECT_TRUE(std::filesystem::exists(dir / "save.db"));
}

TEST_F(HeadlessRun, RecordedJournalReplays) {
    options.gameSeconds = 1;
    options.record = dir / "journal.txt";
    ASSERT_EQ(Run(), app::kExitOk) << err.str();
    options.record.clear();
    options.replay = dir / "journal.txt";
    EXPECT_EQ(Run(), app::kExitOk) << err.str();
}

TEST_F(HeadlessRun, BadJournalIsRefusedWithItsName) {
    std::ofstream(dir / "bad.txt") << "not a journal\n";
    options.replay = dir / "bad.txt";
    EXPECT_EQ(Run(), app::kExitFailure);
    EXPECT_NE(err.str().find("bad.txt:1"), std::string::npos) << err.str();
}

TEST_F(HeadlessRun, DataFolderThatCannotBeMadeIsRefused) {
    std::ofstream(dir / "file") << "in the way\n";
    options.dataDir = dir / "file" / "sub";
    EXPECT_EQ(Run(), app::kExitFailure);
    EXPECT_NE(err.str().find("--data-dir"), std::string::npos) << err.str();
}

TEST_F(HeadlessRun, SecondCopyOnTheSameSaveIsRefused) {
    std::string error;
    auto first = engine::SqliteStore::Open(dir, &error);
    ASSERT_TRUE(first) << error;
    options.gameSeconds = 1;
    EXPECT_EQ(Run(), app::kExitFailure);
    EXPECT_NE(err.str().find("in use by another running copy"), std::string::npos) << err.str();
}

TEST_F(HeadlessRun, TheFirstLevelIsPlayedAndItsProgressSaved) {
    options.gameSeconds = 30;
    ASSERT_EQ(Run(), app::kExitOk) << err.str();
    std::ifstream analytics(dir / "analytics.jsonl");
    const std::string events((std::istreambuf_iterator<char>(analytics)), std::istreambuf_iterator<char>());
    const auto menu = events.find("\"event\":\"main_menu_loaded\"");
    const auto started = events.find("\"event\":\"level_started\",\"level_number\":1");
    ASSERT_NE(menu, std::string::npos) << events;
    ASSERT_NE(started, std::string::npos) << events;
    EXPECT_LT(menu, started);
    std::string error;
    auto save = engine::SqliteStore::Open(dir, &error);
    ASSERT_TRUE(save) << error;
    EXPECT_TRUE(save->HasKey("CurrentModelRatio"));
}

TEST_F(HeadlessRun, TheBotPlaysBothTestLevelsAndStopsOnTheSecondLevelComplete) {
    options.autoplay = true;
    options.untilLevel = 2;
    options.seed = 7;
    engine::LogCapture log;
    ASSERT_EQ(Run(), app::kExitOk) << err.str();
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Bina bitti"), 2);
    EXPECT_NE(out.str().find("level 1: "), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("level 2: "), std::string::npos) << out.str();

    std::ifstream analytics(dir / "analytics.jsonl");
    std::vector<std::string> levelEvents;
    for (std::string line; std::getline(analytics, line);) {
        if (line.find("\"event\":\"level_") == std::string::npos) continue;
        levelEvents.push_back(line.substr(0, line.find(",\"frame\"")));
    }
    // The completion event is sent without its number.
    EXPECT_EQ(levelEvents, (std::vector<std::string>{
                               R"({"event":"level_started","level_number":1)", R"({"event":"level_completed")",
                               R"({"event":"level_started","level_number":2)", R"({"event":"level_completed")"}));

    std::string error;
    auto save = engine::SqliteStore::Open(dir, &error);
    ASSERT_TRUE(save) << error;
    EXPECT_EQ(save->GetInt("CurrentLevel"), 2);
    EXPECT_EQ(save->GetFloat("CurrentModelRatio", -1.0f), 0.0f);
    EXPECT_EQ(save->GetInt("minionLevel0"), 1);
    EXPECT_GT(std::stod(save->GetString("CurrencyMoney")), 0.0);
}
