// The save under SIGKILLs at random moments of autoplay: sound after every kill, never behind.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <string>

#include "engine/storage/sqlite/sqlite_store.h"
#include "tests/app/test_assets.h"
#include "tests/engine/storage/storage_test_tools.h"
#include "tests/reliability/game_process.h"
#include "tests/reliability/save_file.h"

namespace {

using reliability::GameProcess;
using reliability::Progress;

// Set to 1 for the long form; ctest runs the short one.
int KillCount() {
    const char* longForm = std::getenv("VOXEL_CREW_LONG_RELIABILITY");
    return longForm && std::string(longForm) == "1" ? 200 : 20;
}

// A cap far past the latest kill, so a run the kill misses still ends.
constexpr const char* kGameSecondsCap = "3600";

// How long this build takes to reach its first frames (a sanitized build on a busy machine takes
// seconds): kills are timed from there, so they land in play and not only in the start-up.
std::chrono::milliseconds StartUpTime(const std::filesystem::path& folder) {
    const auto begin = std::chrono::steady_clock::now();
    GameProcess game({"--headless", "--data-dir", (folder / "start-up").string(), "--game-seconds",
                      "0.1"},
                     folder);
    EXPECT_TRUE(game.Started());
    const auto end = game.WaitFor(std::chrono::seconds(120));
    EXPECT_TRUE(end && end->exitCode == 0) << game.Errors();
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                 begin);
}

// One run killed after killAfter; the save it leaves must be sound and at least as far as last.
void RunAndKill(const std::filesystem::path& folder, unsigned seed,
                std::chrono::milliseconds killAfter, std::optional<Progress>& last) {
    const std::filesystem::path data = folder / "data";
    GameProcess game({"--headless", "--autoplay", "--data-dir", data.string(), "--seed",
                      std::to_string(seed), "--game-seconds", kGameSecondsCap},
                     folder);
    ASSERT_TRUE(game.Started());
    if (auto end = game.WaitFor(killAfter)) {
        ASSERT_EQ(end->exitCode, 0) << end->Describe() << "\n" << game.Errors();
    } else {
        game.Kill();
    }
    const std::filesystem::path save = data / "save.db";
    // A slow start (a sanitized build) may be killed before it made a save; a later one may not.
    if (!std::filesystem::exists(save)) {
        ASSERT_FALSE(last) << "the save is gone";
        return;
    }
    ASSERT_EQ(reliability::IntegrityCheck(save), "ok");
    std::string error;
    const auto rows = reliability::ReadSave(save, &error);
    ASSERT_TRUE(error.empty()) << error;
    const Progress now = reliability::ReadProgress(rows);
    EXPECT_EQ(reliability::StepBack(last.value_or(Progress{}), now), "");
    last = now;
}

// Past the first-play lessons: they run at normal speed and start over at each restart, so the
// short runs between kills would not add up to a finished level. Their restarts have tests of
// their own.
void StartPastTheLessons(const std::filesystem::path& data) {
    std::filesystem::create_directories(data);
    std::string error;
    auto store = engine::SqliteStore::Open(data, &error);
    ASSERT_NE(store, nullptr) << error;
    store->SetInt("TutorialCompleted", 1);
    store->Commit();
    store->Close();
}

TEST(SaveUnderKills, EveryKillLeavesASoundSaveThatNeverGoesBack) {
    TestAssets assets;
    storage_test::TempFolder folder;
    ASSERT_NO_FATAL_FAILURE(StartPastTheLessons(folder.Path() / "data"));
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> killAfterMs(200, 2000);
    std::optional<Progress> last;
    const int kills = KillCount();
    const std::chrono::milliseconds startUp = StartUpTime(folder.Path());
    for (int kill = 1; kill <= kills && !HasFatalFailure(); ++kill) {
        const int ms = static_cast<int>(startUp.count()) + killAfterMs(random);
        SCOPED_TRACE("kill " + std::to_string(kill) + " of " + std::to_string(kills) + ", after " +
                     std::to_string(ms) + " ms");
        RunAndKill(folder.Path(), random(), std::chrono::milliseconds(ms), last);
    }
    ASSERT_TRUE(last) << "no run made a save";
    EXPECT_GT(last->level, 0) << "the runs should have finished a level between them";
}

}  // namespace
