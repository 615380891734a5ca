// Level choice: the play order, the repeat loop, a level set by the scene, and bad tunables.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "game/flow/level_manager.h"
#include "game/flow/save_data.h"
#include "game/site/level_data.h"
#include "tests/game/flow/flow_fixture.h"

namespace {

// Checks which entry of a level list is played for a saved level number. MakeManager builds a
// LevelManager with a given number of levels and a repeat index. Tests then either call
// SelectLevel directly, or store the number in SaveData and run Create, which picks the level and
// hands it on. The levels are named after their list positions, so a name tells which entry was
// taken.
class LevelChoice : public FlowTest {
protected:
    LevelManager& MakeManager(int levels, int repeat) {
        auto* manager = engine::GameObject::Create("levels")->AddComponent<LevelManager>();
        for (int i = 0; i < levels; ++i) {
            auto level = std::make_shared<LevelData>();
            level->name = "level" + std::to_string(i);
            manager->allLevels.push_back(level);
        }
        manager->repeatIndex = repeat;
        return *manager;
    }
};

}  // namespace

TEST_F(LevelChoice, EveryLevelOnceThenTheLoopFromTheRepeatIndex) {
    const LevelManager& manager = MakeManager(10, 3);
    // Ten levels with repeat index 3 leave a loop of seven entries, 3 to 9. Saved numbers below 10
    // map to themselves; 16 gives 3 + (16 - 10) % 7 = 9, and 17 wraps back to 3.
    const struct {
        int saved, entry;
    } cases[] = {{0, 0}, {9, 9}, {10, 3}, {16, 9}, {17, 3}, {24, 3}, {5, 5}, {11, 4}};
    for (const auto& c : cases) EXPECT_EQ(manager.SelectLevel(c.saved, 10), c.entry) << "saved level " << c.saved;
}

TEST_F(LevelChoice, RepeatIndexZeroLoopsTheWholeList) {
    const LevelManager& manager = MakeManager(4, 0);
    for (int saved = 0; saved < 12; ++saved) EXPECT_EQ(manager.SelectLevel(saved, 4), saved % 4);
}

TEST_F(LevelChoice, CreatePlaysTheEntryForTheSavedLevelAndHandsItToTheSiteOnce) {
    LevelManager& manager = MakeManager(10, 3);
    std::vector<LevelManager::LevelAsset> handed;
    manager.setUpSite = [&](const LevelManager::LevelAsset& level) { handed.push_back(level); };
    // 16 lies past the ten entries, so Create has to go through the repeat loop to reach entry 9.
    SaveData::SetCurrentLevel(16);
    manager.Create();
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(handed[0], manager.loadedLevel);
    EXPECT_EQ(manager.LevelIndex(), 9);
    ASSERT_TRUE(manager.loadedLevel);
    EXPECT_EQ(manager.loadedLevel->name, "level9");
    EXPECT_EQ(LevelManager::LoadedLevel(), manager.loadedLevel.get());
}

TEST_F(LevelChoice, ALevelSetByTheSceneIsPlayedAndTheIndexLeftAlone) {
    LevelManager& manager = MakeManager(10, 3);
    auto assigned = std::make_shared<LevelData>();
    assigned->name = "assigned";
    manager.loadedLevel = assigned;
    // 42 fits neither the list of ten nor the 5 that the saved level would select, so it shows
    // that Create leaves the index untouched.
    manager.levelIndex = 42;
    SaveData::SetCurrentLevel(5);
    manager.Create();
    EXPECT_EQ(manager.loadedLevel, assigned);
    EXPECT_EQ(manager.LevelIndex(), 42);
}

TEST_F(LevelChoice, NoLevelAtAllIsReported) {
    LevelManager& manager = MakeManager(0, 0);
    manager.Create();
    EXPECT_FALSE(manager.loadedLevel);
    EXPECT_TRUE(log.ContainsSubstring(engine::LogLevel::Error, "no level to play"));
}

TEST_F(LevelChoice, BadRepeatIndexOrNegativeSavedLevelStillGivesAValidEntry) {
    LevelManager& bad = MakeManager(5, 5);
    // A repeat index equal to the count would leave a loop of zero entries. The expected entry is
    // the one that looping over the whole list gives, 7 % 5 = 2.
    EXPECT_EQ(bad.SelectLevel(7, 5), 2);
    EXPECT_TRUE(log.ContainsSubstring(engine::LogLevel::Error, "repeatIndex 5 is not in 0..4"));
    bad.repeatIndex = 1;
    EXPECT_EQ(bad.SelectLevel(-3, 5), 0);
    EXPECT_TRUE(log.ContainsSubstring(engine::LogLevel::Error, "saved level -3 is negative"));
}
