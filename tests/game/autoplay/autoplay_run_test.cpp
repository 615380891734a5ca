// The bot plays both test levels from a fresh save to the second level-complete screen, the same way twice.
#include "autoplay_run.h"

#include <gtest/gtest.h>

namespace {

// Thirty game minutes at most.
constexpr int64_t kFrameLimit = 30 * 60 * 30;

std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& line : lines) all += line + "\n";
    return all;
}

TEST(AutoplayRun, PlaysBothTestLevelsAndLeavesTheSaveOfTheNextLevel) {
    const AutoplayRun run = AutoplayRun::Play(7, 2, kFrameLimit);
    ASSERT_TRUE(run.finished) << run.frames << " frames\n" << Joined(run.lines) << Joined(run.errors);
    ASSERT_EQ(run.lines.size(), 2u);
    EXPECT_EQ(run.lines[0].rfind("level 1: ", 0), 0u) << run.lines[0];
    EXPECT_EQ(run.lines[1].rfind("level 2: ", 0), 0u) << run.lines[1];
    EXPECT_EQ(run.save.at("CurrentLevel"), "int 2");
    EXPECT_EQ(run.save.at("CurrentModelRatio"), "float 0.000000");
    EXPECT_EQ(run.save.at("minionLevel0"), "int 1");
    EXPECT_EQ(run.save.at("CurrencyMoney").rfind("text ", 0), 0u);
    // From a fresh save the bot went through the lessons, tapping where the hand pointed.
    EXPECT_EQ(run.save.at("TutorialCompleted"), "int 1");
    EXPECT_EQ(run.save.at("TimeScaleChangeable"), "int 1");
    std::cout << Joined(run.lines) << run.frames << " frames, " << run.gameSeconds << " game s\n";
}

// A bonus round after every level: the bot holds the cannon until the model is full, the round
// does not count as a level, and the save is the next level's with the next model chosen.
TEST(AutoplayRun, PlaysTheBonusRoundBetweenTwoLevels) {
    const AutoplayRun run = AutoplayRun::Play(7, 2, kFrameLimit, 1);
    ASSERT_TRUE(run.finished) << run.frames << " frames\n" << Joined(run.lines) << Joined(run.errors);
    ASSERT_EQ(run.lines.size(), 3u) << Joined(run.lines);
    EXPECT_EQ(run.lines[0].rfind("level 1: ", 0), 0u) << run.lines[0];
    EXPECT_EQ(run.lines[1].rfind("bonus round before level 2: ", 0), 0u) << run.lines[1];
    EXPECT_EQ(run.lines[2].rfind("level 2: ", 0), 0u) << run.lines[2];
    // Finishing level 2 owes the next round; the one played has moved the model on.
    EXPECT_EQ(run.save.at("CurrentLevel"), "int 2");
    EXPECT_EQ(run.save.at("CurrentModelId"), "int 1");
    EXPECT_EQ(run.save.at("BonusRoundDue"), "int 1");
    EXPECT_EQ(run.save.at("CurrentModelRatio"), "float 0.000000");
    for (const std::string& error : run.errors) {
        EXPECT_EQ(error.find("Bonus"), std::string::npos) << error;
        EXPECT_EQ(error.find("Cannot find"), std::string::npos) << error;
    }
    std::cout << Joined(run.lines) << run.frames << " frames, " << run.gameSeconds << " game s\n";
}

TEST(AutoplayRun, TheSameSeedPlaysTheSameGame) {
    const AutoplayRun first = AutoplayRun::Play(7, 1, kFrameLimit);
    const AutoplayRun second = AutoplayRun::Play(7, 1, kFrameLimit);
    ASSERT_TRUE(first.finished);
    EXPECT_EQ(first.lines, second.lines);
    EXPECT_EQ(first.save, second.save);
    EXPECT_EQ(first.frames, second.frames);
}

}  // namespace
