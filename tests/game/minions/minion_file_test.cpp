// minions.json: the shipped levels load and cover merged crews; each kind of fault names its field.
#include <gtest/gtest.h>

#include <filesystem>

#include "game/minions/minion_file.h"

namespace {

// Runs the minion level loader on the shipped data and on small texts built to break one rule or
// another. Level and Levels write the JSON, Parse or Load reads it, and a failed read must leave
// its reason in the error string.
const std::filesystem::path kShipped = std::filesystem::path(VC_SOURCE_DIR) / "assets" / "data" / "minions.json";

// The speed is passed as text, so a case can write a number such as 1e30 exactly as it should
// stand in the file.
std::string Level(int level, int stackLimit, int slots, const char* speed = "1") {
    return "{\"level\": " + std::to_string(level) + ", \"stackLimit\": " + std::to_string(stackLimit) +
           ", \"speedMultiplier\": " + speed + ", \"stackSlots\": " + std::to_string(slots) + "}";
}

std::string Levels(const std::string& list) { return "{\"levels\": [" + list + "]}"; }

TEST(MinionFile, TheShippedLevelsLoadInOrderWithSlotsForMergedCrews) {
    std::string error;
    const auto levels = MinionFile::Load(kShipped, error);
    ASSERT_TRUE(levels) << error;
    ASSERT_GE(levels->size(), 2u);
    // Each level needs at least as many slots as the most blocks one of its minions can hold,
    // merged loads included.
    const std::vector<int> most = MinionFile::MostCarried(*levels);
    for (size_t i = 0; i < levels->size(); ++i) {
        EXPECT_EQ((*levels)[i].level, static_cast<int>(i));
        EXPECT_GE((*levels)[i].stackSlots, most[i]);
    }
}

TEST(MinionFile, MostCarriedIsTheStackOrThreeTimesWhatTheLevelBelowCanHold) {
    const std::vector<MinionLevel> levels = {{0, 2, 1, 2}, {1, 4, 1, 6}, {2, 20, 1, 20}, {3, 1, 1, 60}};
    // Level 1 may stack 4 but can inherit 3 * 2 = 6. Level 2 keeps its own 20, since 3 * 6 is only
    // 18. Level 3 stacks 1 yet can inherit 3 * 20 = 60.
    EXPECT_EQ(MinionFile::MostCarried(levels), (std::vector<int>{2, 6, 20, 60}));
}

TEST(MinionFile, EachFaultIsRefusedNamingTheFileAndField) {
    struct Case {
        std::string text;
        std::string message;
    };
    // The expected texts also fix which fault is named first: with 5000 for both limit and slots,
    // the stack limit is reported. Large numbers appear in short form, 2000000 as 2e+06. Two slots
    // are too few for level 1 because three merged minions bring one block each.
    const Case cases[] = {
        {"{ nope", "minions.json: not valid JSON"},
        {Levels(""), "minions.json: levels: must hold at least one minion level"},
        {"{\"minions\": []}", "minions.json: minions: is not a known field"},
        {Levels(Level(1, 1, 1)), "minions.json: levels[0].level: must equal its place in the list (0), not 1"},
        {Levels(Level(0, 0, 1)), "minions.json: levels[0].stackLimit: 0 is not in 1 to 1000"},
        {Levels(Level(0, 1, 1, "0")), "minions.json: levels[0].speedMultiplier: 0 is not in 0.1 to 100"},
        {Levels(Level(0, 1, 1, "1e30")), "minions.json: levels[0].speedMultiplier: 1e+30 is not in 0.1 to 100"},
        {Levels(Level(0, 1, 1, "-2")), "minions.json: levels[0].speedMultiplier: -2 is not in 0.1 to 100"},
        {Levels(Level(0, 5000, 5000)), "minions.json: levels[0].stackLimit: 5000 is not in 1 to 1000"},
        {Levels(Level(0, 1, 2000000)), "minions.json: levels[0].stackSlots: 2e+06 is not in 1 to 1000"},
        {Levels(Level(0, 2, 1)), "minions.json: levels[0].stackSlots: 1 slots cannot show the stack limit of 2"},
        {Levels(Level(0, 1, 1) + "," + Level(1, 2, 2)),
         "minions.json: levels[1].stackSlots: 2 slots cannot show three merged level-0 minions carrying 3 blocks"},
        {Levels("{\"level\": 0, \"stackLimit\": 1, \"speedMultiplier\": 1}"), "minions.json: levels[0].stackSlots: is missing"},
        {Levels("{\"level\": 0, \"stackLimit\": 1.5, \"speedMultiplier\": 1, \"stackSlots\": 1}"),
         "minions.json: levels[0].stackLimit: must be a whole number"},
        {Levels("{\"level\": 0, \"stackLimit\": 1, \"speed\": 1, \"speedMultiplier\": 1, \"stackSlots\": 1}"),
         "minions.json: levels[0].speed: is not a known field"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(MinionFile::Parse(c.text, "minions.json", error)) << c.text;
        // Only the start is compared, so a message may go on with further detail, such as where
        // the JSON broke off. An error shorter than expected still fails.
        EXPECT_EQ(error.substr(0, c.message.size()), c.message) << c.text;
    }
}

TEST(MinionFile, AMissingFileIsNamed) {
    std::string error;
    EXPECT_FALSE(MinionFile::Load("/nonexistent/minions.json", error));
    // The path must appear in full, not just the file's name.
    EXPECT_NE(error.find("/nonexistent/minions.json"), std::string::npos) << error;
}

}  // namespace
