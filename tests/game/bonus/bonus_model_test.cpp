// The bonus model's resume, fill and choice, and the manager's fill routine and closing sequence.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "game/bonus/bonus_manager.h"
#include "game/bonus/bonus_model_controller.h"
#include "game/flow/game_manager.h"
#include "game/flow/save_data.h"
#include "game/site/voxel_piece.h"
#include "tests/game/bonus/bonus_fixture.h"

namespace {

// Checks how a bonus model is chosen, resumed and filled, with the test in the place of the round.
// Manager installs the models, Ready runs Init and steps frames until the pieces are built, and
// Fill, Add or the fill routine then open them. Init takes the model's id and share from the save,
// so a test that resumes must write them before calling Ready. The fill routine and the closing
// sequence write their results back there, where the tests read them.
class BonusModel : public BonusTest {
protected:
    // A manager with these models and no round to play them: each test drives it.
    BonusManager& Manager(const std::vector<BonusModelData>& models) {
        auto* manager = engine::GameObject::Create("BonusManager")->AddComponent<BonusManager>();
        manager->bonusModelFabs = BonusTemplates::Install(models);
        return *manager;
    }
    // Building may take several frames, up to 60 here. The reference belongs to the manager's
    // current model, which a later Init can replace.
    BonusModelController& Ready(BonusManager& manager) {
        manager.Init();
        for (int i = 0; i < 60 && !manager.currentBonusModel->IsReady(); ++i) Frame();
        EXPECT_TRUE(manager.currentBonusModel->IsReady());
        return *manager.currentBonusModel;
    }
    // Counts the pieces themselves, as a check on lastCount that does not depend on it.
    static int OpenCount(const BonusModelController& model) {
        int open = 0;
        for (const auto& piece : model.voxels) open += piece->IsOpened ? 1 : 0;
        return open;
    }
};

TEST_F(BonusModel, ASavedShareOpensThatShareOfThePiecesInOrder) {
    SaveData::SetCurrentModelRatio(0.37f);
    BonusModelController& model = Ready(Manager({Model("cake", 200)}));
    ASSERT_EQ(model.PieceCount(), 200);
    // 0.37 of 200 pieces is 74, so pieces 0 to 73 are open and the rest closed.
    EXPECT_EQ(model.lastCount, 74);
    for (int i = 0; i < 200; ++i) EXPECT_EQ(model.voxels[static_cast<size_t>(i)]->IsOpened, i < 74) << i;
}

TEST_F(BonusModel, AddOpensWhatIsLeftAndReportsTheShare) {
    BonusModelController& model = Ready(Manager({Model("cake", 20)}));
    // With 17 of 20 open, adding 5 opens just the 3 left, and a further Add changes nothing. Fill
    // sets the total instead of adding to it: after Fill(4) the share is 4 / 20 = 0.2, read with
    // an Add of 0.
    model.Fill(17);
    EXPECT_FLOAT_EQ(model.Add(5), 1.0f);
    EXPECT_EQ(model.lastCount, 20);
    EXPECT_EQ(OpenCount(model), 20);
    EXPECT_FLOAT_EQ(model.Add(5), 1.0f);
    model.Fill(4);
    EXPECT_FLOAT_EQ(model.Add(0), 0.2f);
}

// 7 modulo 3 is 1, the second model. The models differ in size so that the piece count tells which
// one was chosen.
TEST_F(BonusModel, TheSavedIdIsTakenModuloTheModelsAndSavedBack) {
    SaveData::SetCurrentModelId(7);
    BonusModelController& model = Ready(Manager({Model("a", 1), Model("b", 2), Model("c", 3)}));
    EXPECT_EQ(model.PieceCount(), 2);
    EXPECT_EQ(SaveData::CurrentModelId(), 1);
}

TEST_F(BonusModel, ACompleteShareStartsTheNextModelEmpty) {
    BonusManager& manager = Manager({Model("a", 4), Model("b", 6)});
    BonusModelController& first = Ready(manager);
    first.Fill(4);
    SaveData::SetCurrentModelRatio(1.0f);
    SaveData::SetCurrentModelId(1);
    manager.Init();
    Frame();
    // Ready calls Init once more, so the new model has to stay empty through a second Init too.
    BonusModelController& second = Ready(manager);
    EXPECT_NE(&first, &second);
    EXPECT_EQ(second.PieceCount(), 6);
    EXPECT_EQ(second.lastCount, 0);
    EXPECT_EQ(SaveData::CurrentModelRatio(), 0.0f);
}

TEST_F(BonusModel, TheFillRoutineOpensFiveAFrameAndStopsWhenFull) {
    BonusManager& manager = Manager({Model("cake", 32)});
    BonusModelController& model = Ready(manager);
    manager.StartFillRoutine(3);
    // The first five open within the call itself, before any frame, so the list starts at 5 and
    // three rounds end at 15.
    std::vector<int> opened{model.lastCount};
    for (int i = 0; i < 4; ++i) {
        Frame();
        opened.push_back(model.lastCount);
    }
    EXPECT_EQ(opened, (std::vector<int>{5, 10, 15, 15, 15}));
    EXPECT_EQ(manager.FillsRunning(), 0);
    EXPECT_FLOAT_EQ(SaveData::CurrentModelRatio(), 15.0f / 32.0f);
    // Ten rounds could open 50, but 17 are left: 20, 25, 30, then 32. The routine ends there and
    // drops the rounds it has not used.
    manager.StartFillRoutine(10);
    Frame(5);
    EXPECT_EQ(model.lastCount, 32);
    EXPECT_EQ(manager.FillsRunning(), 0);
    EXPECT_FLOAT_EQ(SaveData::CurrentModelRatio(), 1.0f);
}

// The round's amount always opens every piece left, in whole shots of one weight.
TEST_F(BonusModel, TheRoundAmountCoversThePiecesLeft) {
    const int limit = BonusManager::kShotsPerRound, per = BonusManager::kVoxelsPerFillRound;
    // The values sit on both sides of the edges: 5 and 6 around one fill round, and per * limit
    // with its successor around the most that shots of weight one can cover.
    for (const int left : {1, 5, 6, per * limit, per * limit + 1, 2924, 20000}) {
        const int amount = BonusManager::RoundAmount(left);
        // At five pieces a fill round, 6 left need an amount of at least 2, since 1 would leave a
        // piece closed.
        EXPECT_GE(amount * per, left) << left;
        // Above the limit the amount is a multiple of it, so it divides evenly over the shots with
        // no lighter ones at the end.
        EXPECT_TRUE(amount <= limit || amount % limit == 0) << left << " -> " << amount;
    }
    EXPECT_EQ(BonusManager::RoundAmount(0), 0);
}

class BonusClosing : public BonusModel {
protected:
    void SetUp() override {
        BonusModel::SetUp();
        engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        Frame(2);
        GameManager::SetCurrentState(GameStates::Gameplay);
        // Set so that both closing tests can see it cleared.
        SaveData::SetBonusRoundDue(true);
    }
    // Frames from OnMergeComplete to the level-complete state.
    int FramesToLevelComplete(BonusManager& manager) {
        manager.OnMergeComplete();
        // Counts the frames stepped, starting at 1. After about ten seconds it gives up with -1,
        // which is far outside the range the tests accept.
        for (int frames = 1; frames < 300; ++frames) {
            Frame();
            if (GameManager::CurrentState() == GameStates::LevelCompleted) return frames;
        }
        return -1;
    }
};

TEST_F(BonusClosing, AFullModelMovesToTheNextAfterThreeAndAHalfSeconds) {
    BonusManager& manager = Manager({Model("a", 5), Model("b", 5)});
    Ready(manager).Fill(5);
    // Saved after Ready on purpose: Init would take a complete share as a finished model and start
    // an empty one.
    SaveData::SetCurrentModelRatio(1.0f);
    const int frames = FramesToLevelComplete(manager);
    // 3.5 seconds at 30 frames a second is 105 frames, give or take 2.
    EXPECT_NEAR(frames, 3.5f * 30, 2);
    EXPECT_EQ(SaveData::CurrentModelId(), 1);
    EXPECT_EQ(SaveData::CurrentModelRatio(), 0.0f);
    EXPECT_FALSE(SaveData::BonusRoundDue());
}

// The closing takes as long as for a full model and also clears the share and the due flag. The
// difference is the id, which stays at 0, so the same model comes again from empty and the half
// already filled is not kept.
TEST_F(BonusClosing, AnUnfinishedModelClosesTheRoundWithTheSameModelNext) {
    BonusManager& manager = Manager({Model("a", 10), Model("b", 5)});
    Ready(manager).Fill(5);
    SaveData::SetCurrentModelRatio(0.5f);
    EXPECT_NEAR(FramesToLevelComplete(manager), 3.5f * 30, 2);
    EXPECT_EQ(SaveData::CurrentModelId(), 0);
    EXPECT_EQ(SaveData::CurrentModelRatio(), 0.0f);
    EXPECT_FALSE(SaveData::BonusRoundDue());
}

}  // namespace
