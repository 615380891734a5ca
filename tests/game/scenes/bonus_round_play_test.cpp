// A bonus round through the real scenes: owed by the save, resumed half-filled after a restart,
// played by holding a finger down, closed like a level, and followed by the next ordinary level.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/physics_world.h"
#include "game/bonus/bonus_area_controller.h"
#include "game/bonus/bonus_manager.h"
#include "game/bonus/bonus_model_file.h"
#include "game/flow/save_data.h"
#include "game/site/building_manager.h"
#include "tests/game/scenes/shipped_scenes_fixture.h"

namespace {

class BonusRoundPlay : public ShippedScenesTest {
protected:
    void SetUp() override {
        ShippedScenesTest::SetUp();
        runtime.AddHook(engine::Runtime::Phase::FixedStep, [this] { physics.Step(engine::Time::FixedDeltaTime()); });
    }
    // The test levels with a bonus round after each, of the shipped cake and girl.
    void Boot() {
        const std::filesystem::path root(VC_SOURCE_DIR);
        std::string error;
        auto levels = LevelFile::LoadList(root / "tests/fixtures/levels", error);
        auto models = BonusModelFile::LoadAll(root / "assets" / BonusModelFile::kFolder, {"cake.vox", "girl.vox"}, error);
        ASSERT_TRUE(levels && models) << error;
        GameContent content;
        content.levels = std::move(*levels);
        content.levels.bonusEvery = 1;
        content.bonusModels = std::move(*models);
        GameScenes::Register(engine::World::Current().Scenes(), std::move(content));
        GameScenes::Boot(engine::World::Current().Scenes());
    }
    int LevelStartEvents() const {
        int count = 0;
        for (const engine::LogLine& line : log.Lines()) count += line.text.find("PelloAnalytics.LevelEvent(type: LevelStarted") != std::string::npos;
        return count;
    }

    engine::PhysicsWorld physics;
};

TEST_F(BonusRoundPlay, AHalfFilledModelResumesAndAHeldFingerFinishesTheRound) {
    SaveData::SetCurrentLevel(1);
    SaveData::SetBonusRoundDue(true);
    SaveData::SetCurrentModelId(1);
    SaveData::SetCurrentModelRatio(0.5f);
    ASSERT_NO_FATAL_FAILURE(Boot());
    UntilGameplay();
    ASSERT_TRUE(BonusManager::HasInstance());
    EXPECT_FALSE(BuildingManager::HasInstance());
    const BonusModelController* model = BonusManager::Instance()->currentBonusModel.Get();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->lastCount, model->PieceCount() / 2);
    EXPECT_EQ(LevelStartEvents(), 0);
    // The round's shots cover what is left, so a finger held down finishes it.
    platform.Script(platform.Frame(), {Kind::FingerDown, 1, 540, 900});
    for (int i = 0; i < 30 * 60 && GameManager::CurrentState() != GameStates::LevelCompleted; ++i) Frame();
    ASSERT_EQ(GameManager::CurrentState(), GameStates::LevelCompleted);
    EXPECT_EQ(model, BonusManager::Instance()->currentBonusModel.Get());
    EXPECT_EQ(model->lastCount, model->PieceCount());
    EXPECT_EQ(SaveData::CurrentLevel(), 1);
    EXPECT_EQ(SaveData::CurrentModelId(), 2);
    EXPECT_EQ(SaveData::CurrentModelRatio(), 0.0f);
    EXPECT_FALSE(SaveData::BonusRoundDue());
    platform.Script(platform.Frame(), {Kind::FingerUp, 1, 540, 900});
    GameManager::NextLevel();
    UntilGameplay();
    EXPECT_TRUE(BuildingManager::HasInstance());
    EXPECT_FALSE(BonusManager::HasInstance());
    EXPECT_EQ(LevelStartEvents(), 1);
}

// The game stopped during the closing sequence: the round counts as done when it comes back.
TEST_F(BonusRoundPlay, ARoundSavedAsFullCountsAsDoneAtOnce) {
    SaveData::SetBonusRoundDue(true);
    SaveData::SetCurrentModelRatio(1.0f);
    ASSERT_NO_FATAL_FAILURE(Boot());
    for (int i = 0; i < 30 && GameManager::CurrentState() != GameStates::LevelCompleted; ++i) Frame();
    EXPECT_EQ(GameManager::CurrentState(), GameStates::LevelCompleted);
    EXPECT_EQ(SaveData::CurrentModelId(), 1);
    EXPECT_EQ(SaveData::CurrentModelRatio(), 0.0f);
    EXPECT_FALSE(SaveData::BonusRoundDue());
}

// Content without bonus models cannot play an owed round: the next level starts afresh.
TEST_F(BonusRoundPlay, AnOwedRoundWithoutBonusModelsGivesWayToTheNextLevel) {
    SaveData::SetBonusRoundDue(true);
    SaveData::SetCurrentModelRatio(0.4f);
    ASSERT_NO_FATAL_FAILURE(BootShipped(Economy::None));
    UntilGameplay();
    EXPECT_FALSE(SaveData::BonusRoundDue());
    EXPECT_TRUE(BuildingManager::HasInstance());
    EXPECT_EQ(BuildingManager::Instance()->openedVoxelCount, 0);
}

}  // namespace
