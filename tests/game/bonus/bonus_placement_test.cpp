// Where bonus rounds fall in the level loop, and the bonus model files as shipped and when bad.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/bonus/bonus_model_file.h"
#include "game/flow/level_manager.h"
#include "game/flow/save_data.h"
#include "game/site/level_file.h"
#include "tests/game/bonus/bonus_fixture.h"

namespace {

// Checks the arithmetic of the level loop on a bare LevelManager whose fields the tests set by
// hand, then loads real files from the asset folder and damaged ones from a temporary folder. The
// due flag is reached through static calls, LevelCounted writing what SaveData reads back. The
// loaders report failure through a false result and fill the error string passed in, which the
// assertions print.
class BonusPlacement : public BonusTest {};

TEST_F(BonusPlacement, ARoundFollowsEveryNthLevelOnly) {
    auto* levels = engine::GameObject::Create("LevelManager")->AddComponent<LevelManager>();
    // (bonusEvery, finished levels that earn a round among 0..9)
    const std::vector<std::pair<int, std::vector<int>>> cases = {{3, {3, 6, 9}}, {1, {1, 2, 3, 4, 5, 6, 7, 8, 9}}, {0, {}}};
    for (const auto& [every, earning] : cases) {
        levels->bonusEvery = every;
        // Finished count 0 earns nothing even though 0 divides evenly by 3, and an interval of 0
        // switches rounds off.
        std::vector<int> earned;
        for (int finished = 0; finished < 10; ++finished) {
            if (levels->EarnsBonusRound(finished)) earned.push_back(finished);
        }
        EXPECT_EQ(earned, earning) << every;
    }
    levels->bonusEvery = 3;
    // Level 5 has to be counted before level 6, because the flag must still be clear when it is
    // first read.
    LevelManager::LevelCounted(5);
    EXPECT_FALSE(SaveData::BonusRoundDue());
    LevelManager::LevelCounted(6);
    EXPECT_TRUE(SaveData::BonusRoundDue());
}

// The level asset chosen for a level number is the same with rounds in the loop: they are no level.
TEST_F(BonusPlacement, LevelChoiceAndItsLoopIgnoreTheRounds) {
    auto* levels = engine::GameObject::Create("LevelManager")->AddComponent<LevelManager>();
    levels->repeatIndex = 6;
    levels->bonusEvery = 3;
    // With 12 assets, levels 0 to 11 map to themselves and later ones cycle through 6 to 11. Level
    // 12 gives 6, level 17 gives 11 and level 18 gives 6 again.
    const std::vector<int> expected = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 6, 7, 8, 9, 10, 11, 6};
    for (int level = 0; level < static_cast<int>(expected.size()); ++level) {
        EXPECT_EQ(levels->SelectLevel(level, 12), expected[static_cast<size_t>(level)]) << level;
    }
}

TEST_F(BonusPlacement, TheShippedModelsLoadBottomUpAndFitARound) {
    const std::filesystem::path assets = std::filesystem::path(VC_SOURCE_DIR) / "assets";
    std::string error;
    const auto list = LevelFile::LoadList(assets / "levels", error);
    ASSERT_TRUE(list) << error;
    EXPECT_EQ(list->bonusEvery, 3);
    const auto models = BonusModelFile::LoadAll(assets / BonusModelFile::kFolder, list->bonusModels, error);
    ASSERT_TRUE(models) << error;
    ASSERT_EQ(models->size(), 4u);
    for (const BonusModelData& model : *models) {
        ASSERT_FALSE(model.voxelDatas.empty()) << model.name;
        // Positions are voxel centres, so a first voxel at 0.5 stands on the ground plane. The
        // loop below needs each voxel to be no lower than the one before it.
        EXPECT_FLOAT_EQ(model.voxelDatas.front().Position.y, 0.5f) << model.name;
        for (size_t i = 1; i < model.voxelDatas.size(); ++i) {
            ASSERT_LE(model.voxelDatas[i - 1].Position.y, model.voxelDatas[i].Position.y) << model.name << " " << i;
        }
        // MaterialID indexes the model's own colour list, so an id equal to the list's size is
        // already out of range.
        for (const HVoxel& v : model.voxelDatas) ASSERT_LT(v.MaterialID, static_cast<int>(model.colors.size()));
        EXPECT_NEAR(model.Centre().x, 0.0f, 1.0f) << model.name;
        EXPECT_NEAR(model.Centre().z, 0.0f, 1.0f) << model.name;
    }
}

TEST_F(BonusPlacement, ABadModelFileIsRefusedByName) {
    // mkdtemp writes the generated name over the X characters, so the pattern must be a writable
    // array and not a string literal.
    char pattern[] = "/tmp/vc-bonus-XXXXXX";
    const std::filesystem::path dir = mkdtemp(pattern);
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before LoadAll opens it.
    std::ofstream(dir / "broken.vox") << "VOX not really";
    std::string error;
    EXPECT_FALSE(BonusModelFile::LoadAll(dir, {"broken.vox"}, error));
    EXPECT_NE(error.find("broken.vox"), std::string::npos) << error;
    EXPECT_FALSE(BonusModelFile::LoadAll(dir, {"missing.vox"}, error));
    EXPECT_NE(error.find("missing.vox"), std::string::npos) << error;
    std::filesystem::remove_all(dir);
}

}  // namespace
