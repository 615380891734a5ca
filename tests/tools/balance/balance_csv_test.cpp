// The report's CSV text: header, number forms, crew columns as wide as the widest crew, empty merge times.
#include "tools/balance/balance_csv.h"

#include <gtest/gtest.h>

namespace {

// Builds one small run by hand and compares the CSV texts made from it character for character, so
// column order, rounding and line ends are all fixed. The two level rows differ in time, crew and
// merge, which puts a full and a bare row in one table. The last test feeds a default run to see
// the headers alone.
balance::RunResult TwoLevels() {
    balance::RunResult run;
    balance::LevelRow first;
    first.level = 1;
    first.gameSeconds = 180.04;
    first.money = 12.5;
    first.incomeLevel = 3;
    first.speedLevel = 2;
    first.bought[0] = 2;
    first.bought[2] = 4;
    first.crew = {4, 1};
    // A value exactly halfway between 42.2 and 42.3, which the report gives as 42.2.
    first.firstMerge = 42.25;
    balance::LevelRow second = first;
    second.level = 2;
    second.gameSeconds = 0.0;
    second.crew = {1, 0, 0, 2};
    second.firstMerge = -1.0;
    run.levels = {first, second};
    balance::Sample sample;
    sample.time = 5.04;
    sample.level = 1;
    sample.money = 1234567.5;
    sample.upgradeLevel[0] = 3;
    sample.upgradeLevel[1] = 2;
    sample.upgradeLevel[2] = 5;
    sample.upgradeLevel[3] = 1;
    sample.crew = 5;
    run.samples = {sample};
    run.purchases = {{0.66, 1, 2}, {61.0, 2, 3}};
    return run;
}

TEST(BalanceCsv, LevelRowsWidenTheCrewToTheWidestAndLeaveAMissingMergeEmpty) {
    // Six purchases in 180.04 s, about 3.0 minutes, give 2.00 a minute; zero seconds give 0.00
    // rather than a division by zero. The crew {4, 1} is filled up with zeros to the four columns
    // the second row needs.
    EXPECT_EQ(balance::LevelsCsv(TwoLevels()),
              "level,game_seconds,money,income_level,speed_level,Income_bought,Speed_bought,Minion_bought,"
              "Merge_bought,purchases_per_minute,first_merge_seconds,crew_L0,crew_L1,crew_L2,crew_L3\n"
              "1,180.0,12.5,3,2,2,0,4,0,2.00,42.2,4,1,0,0\n"
              "2,0.0,12.5,3,2,2,0,4,0,0.00,,1,0,0,2\n");
}

TEST(BalanceCsv, SamplesAndPurchasesKeepFullMoneyAndNameTheUpgrade) {
    const balance::RunResult run = TwoLevels();
    EXPECT_EQ(balance::SamplesCsv(run),
              "game_seconds,level,money,income_level,speed_level,minion_level,merge_level,crew\n"
              "5.0,1,1234567.5,3,2,5,1,5\n");
    EXPECT_EQ(balance::PurchasesCsv(run), "game_seconds,level,upgrade\n0.7,1,Minion\n61.0,2,Merge\n");
}

TEST(BalanceCsv, AnEmptyRunIsHeadersOnly) {
    const balance::RunResult run;
    EXPECT_EQ(balance::LevelsCsv(run),
              "level,game_seconds,money,income_level,speed_level,Income_bought,Speed_bought,Minion_bought,"
              "Merge_bought,purchases_per_minute,first_merge_seconds\n");
    // An index past the four known upgrades still gets a name.
    EXPECT_EQ(balance::UpgradeName(7), "upgrade 7");
}

}  // namespace
