// A tiny report: the bot plays the first shipped level, the folder gets its files; bad content is named.
#include "tools/balance/balance_plots.h"
#include "tools/balance/balance_report.h"
#include "tools/balance/balance_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include <unistd.h>

namespace {

// Plays a real run through the bot with the shipped assets, then writes it as a report in a
// temporary folder and counts lines to see that files and run agree. The other tests cover content
// that cannot be loaded, a report folder that cannot be created, and the plot script built from
// seeds alone. The paths written to carry the process id, so test processes running at once do not
// share them.
const std::filesystem::path kAssets = std::filesystem::path(VC_SOURCE_DIR) / "assets";

std::string Read(const std::filesystem::path& file) {
    // A missing file gives empty text here, so the line counts below fail on it instead of
    // throwing.
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Counts newline characters, so a last line counts only when it ends in one.
int Lines(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

TEST(BalanceRun, TheBotFinishesTheFirstShippedLevelAndTheReportHoldsItsRows) {
    balance::RunSetup setup;
    setup.assets = kAssets;
    setup.seed = 3;
    setup.levels = 1;
    const balance::RunResult run = balance::Play(setup);
    ASSERT_TRUE(run.finished) << run.gameSeconds << " game s";
    // Stops here on another size, since the checks below index the first row.
    ASSERT_EQ(run.levels.size(), 1u);
    EXPECT_EQ(run.levels[0].level, 1);
    EXPECT_GT(run.levels[0].gameSeconds, 0.0);
    EXPECT_GT(run.levels[0].Purchases(), 0);
    EXPECT_EQ(static_cast<int>(run.purchases.size()), run.levels[0].Purchases());
    ASSERT_FALSE(run.samples.empty());
    // The first sample must fall before one full sampling interval has passed.
    EXPECT_LT(run.samples.front().time, setup.sampleEvery);
    EXPECT_LE(run.samples.back().time, run.gameSeconds);

    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("vc-balance-test-" + std::to_string(::getpid()));
    std::string error;
    ASSERT_TRUE(balance::WriteReport(folder / "report", {run}, false, error)) << error;
    // Seed 3 names the files; two lines are the header and the one level row.
    EXPECT_EQ(Lines(Read(folder / "report" / balance::LevelsFile(3))), 2);
    EXPECT_EQ(Lines(Read(folder / "report" / balance::SamplesFile(3))), 1 + static_cast<int>(run.samples.size()));
    EXPECT_EQ(Lines(Read(folder / "report" / balance::PurchasesFile(3))), 1 + static_cast<int>(run.purchases.size()));
    // Level 1 was finished in one run of one.
    EXPECT_NE(Read(folder / "report" / "summary.md").find("| 1 | 1/1 |"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(folder / "report" / "plots.gp")) << "no plots asked for";
    std::filesystem::remove_all(folder);
}

TEST(BalanceRun, ContentThatDoesNotLoadIsNamedAndNothingIsPlayed) {
    balance::RunSetup setup;
    setup.assets = std::filesystem::temp_directory_path() / "vc-balance-no-such-folder";
    const balance::RunResult run = balance::Play(setup);
    EXPECT_FALSE(run.finished);
    EXPECT_TRUE(run.levels.empty());
    EXPECT_NE(run.contentError.find("levels.json"), std::string::npos) << run.contentError;
}

TEST(BalancePlots, OneClauseForEachSeedAndTheFourPictures) {
    const std::string script = balance::PlotScript({4, 9});
    for (const char* png : {"level_times.png", "money.png", "upgrades.png", "crew.png"}) {
        EXPECT_NE(script.find(std::string("set output '") + png + "'"), std::string::npos) << png;
    }
    for (const char* file : {"'levels_seed4.csv'", "'levels_seed9.csv'", "'samples_seed4.csv'", "'samples_seed9.csv'"}) {
        EXPECT_NE(script.find(file), std::string::npos) << file;
    }
    EXPECT_NE(script.find("title 'seed 9'"), std::string::npos);
}

TEST(BalanceReport, AFolderThatCannotBeMadeIsNamed) {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("vc-balance-file-" + std::to_string(::getpid()));
    // A plain file stands where the parent folder should be. The temporary stream closes at the
    // end of this statement, so the file is there before the report is tried.
    std::ofstream(file) << "not a folder";
    std::string error;
    EXPECT_FALSE(balance::WriteReport(file / "report", {}, false, error));
    EXPECT_NE(error.find(file.string()), std::string::npos) << error;
    std::filesystem::remove(file);
}

}  // namespace
