// A session on a window's uneven clock, with taps and a resize, replays headless to the same save.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/runner/game_session.h"
#include "engine/render/null_renderer.h"
#include "engine/storage/data_folder.h"
#include "game/economy/offline_earnings.h"
#include "tests/app/runner/stepped_clock_platform.h"
#include "tests/app/test_assets.h"

namespace {

using Kind = engine::InputEvent::Kind;

// Every row of the save as SQLite holds it: key, kind and the value's exact text.
std::vector<std::string> SaveRows(const std::filesystem::path& folder) {
    std::vector<std::string> rows;
    sqlite3* db = nullptr;
    const std::string file = (folder / "save.db").string();
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << "cannot open " << file;
        sqlite3_close(db);
        return rows;
    }
    const auto collect = [](void* out, int columns, char** values, char**) {
        std::string row;
        for (int i = 0; i < columns; ++i)
            row += std::string(values[i] ? values[i] : "NULL") + (i + 1 < columns ? " | " : "");
        static_cast<std::vector<std::string>*>(out)->push_back(row);
        return 0;
    };
    EXPECT_EQ(sqlite3_exec(db, "SELECT key, kind, quote(value) FROM prefs ORDER BY key", collect,
                           &rows, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    return rows;
}

// The analytics lines without their wall-clock stamp.
std::vector<std::string> GameEvents(const std::filesystem::path& folder) {
    std::ifstream in(folder / "analytics.jsonl");
    std::vector<std::string> events;
    for (std::string line; std::getline(in, line);)
        events.push_back(line.substr(0, line.find(",\"utc\":")));
    return events;
}

// "voxel-crew: 641 frames, 53.21 game s": the summary without its wall time.
std::string GameSummary(const std::string& out) {
    const auto start = out.find("voxel-crew: ");
    const auto end = out.find(" game s", start);
    return start == std::string::npos || end == std::string::npos ? out
                                                                  : out.substr(start, end - start);
}

class WindowReplay : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/vc-window-XXXXXX";
        dir = mkdtemp(pattern);
        std::filesystem::create_directories(dir / "window");
        std::filesystem::create_directories(dir / "replay");
        // The time seen is saved from the wall clock, which no journal holds.
        OfflineEarnings::Clock = [] { return 1.8e9; };
    }
    void TearDown() override {
        OfflineEarnings::Clock = nullptr;
        engine::DataFolder::SetPath({});
        std::filesystem::remove_all(dir);
    }
    int Run(const app::AppOptions& options, std::unique_ptr<app::Display> display,
            std::string& summary) {
        std::ostringstream out;
        std::ostringstream err;
        app::GameSession session(options, out, err, std::move(display));
        const int code = session.Run();
        // A machine without a sound card plays the window silently and says so.
        const std::string silent = "voxel-crew: no sound device could be opened; playing without sound\n";
        EXPECT_TRUE(err.str().empty() || err.str() == silent) << err.str();
        summary = GameSummary(out.str());
        return code;
    }

    TestAssets assets;
    std::filesystem::path dir;
};

// A window at 540x960: the frame loop measures each frame on the platform's clock.
std::unique_ptr<app::Display> WindowOn(std::unique_ptr<SteppedClockPlatform> platform) {
    auto display = std::make_unique<app::Display>();
    display->platform = std::move(platform);
    display->renderer = std::make_unique<engine::NullRenderer>();
    display->fixedStep = false;
    display->paced = true;
    return display;
}

// Taps with the mouse and with a finger, in the play area and low on the screen where the
// upgrade cards are, so where a tap lands on the recorded screen decides what it does; the
// start screen's button first.
void ScriptPlayer(engine::HeadlessPlatform& screen, int64_t lastFrame) {
    // The start screen's button, once the cover has lifted.
    screen.Script(40, {Kind::FingerDown, 0, 270.0f, 780.0f});
    screen.Script(41, {Kind::FingerUp, 0, 270.0f, 780.0f});
    for (int64_t frame = 20; frame + 3 < lastFrame; frame += 37) {
        const float x = frame % 2 ? 270.0f : 150.0f;
        const float y = frame % 3 ? 420.0f : 890.0f;
        const bool mouse = frame % 4 == 0;
        screen.Script(frame, {mouse ? Kind::MouseDown : Kind::FingerDown, 0, x, y});
        screen.Script(frame + 1,
                      {mouse ? Kind::MouseMove : Kind::FingerMove, 0, x + 3.5f, y - 1.25f});
        screen.Script(frame + 3, {mouse ? Kind::MouseUp : Kind::FingerUp, 0, x + 3.5f, y - 1.25f});
    }
    screen.Script(lastFrame, {Kind::Quit});
}

}  // namespace

TEST_F(WindowReplay, AWindowedSessionReplaysHeadlessToTheSameSaveAndClock) {
    // Frame times as a busy desktop gives them, one past the engine's 1/3 s cap.
    auto platform = std::make_unique<SteppedClockPlatform>(
        540, 960, 96.0f,
        std::vector<double>{1.0 / 60.0, 0.05, 0.021, 0.4, 1.0 / 30.0, 0.0125, 0.07});
    ScriptPlayer(platform->Screen(), 700);
    platform->ResizeAt(400, 600, 1000);
    app::AppOptions window;
    window.dataDir = dir / "window";
    window.record = dir / "journal.txt";
    window.seed = 5;
    std::string windowSummary;
    ASSERT_EQ(Run(window, WindowOn(std::move(platform)), windowSummary), app::kExitOk);

    app::AppOptions replay;
    replay.headless = true;
    replay.dataDir = dir / "replay";
    replay.replay = window.record;
    replay.seed = 5;
    std::string replaySummary;
    ASSERT_EQ(Run(replay, nullptr, replaySummary), app::kExitOk);

    EXPECT_EQ(windowSummary.rfind("voxel-crew: 701 frames, ", 0), 0u) << windowSummary;
    EXPECT_EQ(replaySummary, windowSummary) << "the replay ran on the recorded clock";
    const std::vector<std::string> saved = SaveRows(dir / "window");
    const auto holds = [&saved](const std::string& key) {
        return std::ranges::any_of(
            saved, [&key](const std::string& row) { return row.rfind(key + " | ", 0) == 0; });
    };
    EXPECT_TRUE(holds("CurrencyMoney") && holds("CurrentModelRatio"))
        << testing::PrintToString(saved);
    EXPECT_EQ(SaveRows(dir / "replay"), saved);
    EXPECT_EQ(GameEvents(dir / "replay"), GameEvents(dir / "window"));
}
