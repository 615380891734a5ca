// The summary over runs: per-level means and ranges, purchase gaps, merges, and runs that did not finish.
#include "tools/balance/balance_report.h"
#include "tools/balance/balance_summary.h"

#include <gtest/gtest.h>

namespace {

// Summarises two hand-made runs and checks first the numbers, then the text built from the same
// runs. Row fills one level's totals and puts the whole purchase count under upgrade 0, while
// TwoRuns adds the timed purchases separately. Rates come from the totals and gaps from the timed
// list, so the two need not hold the same count. One run ends after level 1, which makes the
// levels differ in how many runs finished them.
balance::LevelRow Row(int level, double seconds, double money, int purchases, double firstMerge) {
    balance::LevelRow row;
    row.level = level;
    row.gameSeconds = seconds;
    row.money = money;
    row.bought[0] = purchases;
    row.firstMerge = firstMerge;
    return row;
}

std::vector<balance::RunResult> TwoRuns() {
    balance::RunResult a;
    a.seed = 1;
    a.finished = true;
    a.levels = {Row(1, 120.0, 10.0, 4, 30.0), Row(2, 600.0, 50.0, 10, -1.0)};
    a.purchases = {{10.0, 1, 0}, {20.0, 1, 0}, {50.0, 1, 0}, {130.0, 2, 0}};
    balance::RunResult b;
    b.seed = 2;
    b.finished = false;
    b.gameSeconds = 900.0;
    b.levels = {Row(1, 240.0, 30.0, 3, 60.0)};
    b.purchases = {{5.0, 1, 0}, {45.0, 1, 0}};
    return {a, b};
}

TEST(BalanceSummary, MeansRangesGapsAndMergesPerLevel) {
    const std::vector<balance::LevelSummary> levels = balance::Summarise(TwoRuns());
    ASSERT_EQ(levels.size(), 2u);
    const balance::LevelSummary& first = levels[0];
    EXPECT_EQ(first.level, 1);
    EXPECT_EQ(first.finished, 2);
    EXPECT_EQ(first.runs, 2);
    EXPECT_DOUBLE_EQ(first.meanSeconds, 180.0);
    EXPECT_DOUBLE_EQ(first.minSeconds, 120.0);
    EXPECT_DOUBLE_EQ(first.maxSeconds, 240.0);
    EXPECT_DOUBLE_EQ(first.purchasesPerMinute, 1.375);  // 2/min and 0.75/min
    EXPECT_DOUBLE_EQ(first.medianGap, 30.0);          // gaps 10, 30 and 40
    EXPECT_EQ(first.merged, 2);
    EXPECT_DOUBLE_EQ(first.meanFirstMerge, 45.0);
    EXPECT_DOUBLE_EQ(first.meanMoney, 20.0);
    const balance::LevelSummary& second = levels[1];
    EXPECT_EQ(second.finished, 1);
    EXPECT_EQ(second.merged, 0);
    EXPECT_DOUBLE_EQ(second.medianGap, 0.0) << "one purchase has no gap";
    EXPECT_FALSE(balance::AllFinished(TwoRuns()));
}

TEST(BalanceSummary, TheTableShowsMinutesAndTheTextNamesTheUnfinishedSeed) {
    const std::string text = balance::SummaryText(TwoRuns());
    // The mean of 180 s and the range of 120 to 240 s appear in minutes, as 3.0 and 2.0–4.0, and
    // the rate 1.375 rounds to 1.4; the gap stays in seconds.
    EXPECT_NE(text.find("| 1 | 2/2 | 3.0 | 2.0–4.0 | 1.4 | 30.0 | 45 | 20 |"), std::string::npos) << text;
    // Ten purchases in 600 s make 1.0 a minute, and a level without a merge shows a dash.
    EXPECT_NE(text.find("| 2 | 1/2 | 10.0 | 10.0–10.0 | 1.0 | 0.0 | – | 50 |"), std::string::npos) << text;
    EXPECT_NE(text.find("Seed 2 did not finish: 1 levels in 900 game s."), std::string::npos) << text;
    EXPECT_EQ(text.find("Seed 1 did not"), std::string::npos);
}

}  // namespace
