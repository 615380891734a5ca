// Through the real scenes: the money paid for a placed voxel is stored at once and flies in as
// a coin from where it was earned; the counter counts it only when the coin lands. The level's
// progress bar follows the placed share, and its end shows the gains counted up.
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_screen_rect.h"
#include "game/economy/money_manager.h"
#include "game/flow/save_data.h"
#include "game/site/voxel_piece.h"
#include "game/ui/ui_hud.h"
#include "game/ui/score_manager.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_panel_level_complete.h"
#include "tests/game/scenes/shipped_scenes_fixture.h"

namespace {

class UiCoinFlight : public ShippedScenesTest {
protected:
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 30.0f + 0.5f)); }
    static UiCurrency& Counter() {
        return *UIManager::Instance()->gameObject().GetComponentInChildren<UiHud>(true)->Counter();
    }
};

}  // namespace

TEST_F(UiCoinFlight, APaymentFliesInAndTheCounterChangesWhenTheCoinLands) {
    ASSERT_NO_FATAL_FAILURE(BootShipped(Economy::Shipped));
    UntilGameplay();
    Seconds(2.0f);
    const engine::Camera* camera = engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    engine::Transform& point = engine::GameObject::Create("voxel")->transform();
    point.SetPosition(camera->transform().Position() + camera->transform().Forward() * 30.0f);

    UiCurrency& counter = Counter();
    Seconds(1.2f);  // any count of the crew's own payments done
    const double before = CurrencyManager::GetAmount(CurrencyType::Money);
    const double shownBefore = counter.Shown();
    MoneyManager::Instance()->GiveMoney(&point, 7.0);
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::Money), before + 7.0) << "stored at once";
    Frame();
    EXPECT_GE(counter.FlightsInTheAir(), 1);
    EXPECT_GE(counter.InFlight(), 7.0);
    Seconds(0.4f);
    EXPECT_LE(counter.Shown(), CurrencyManager::GetAmount(CurrencyType::Money) - 7.0) << "the coin is still in the air";
    EXPECT_GE(counter.Shown(), shownBefore);
    Seconds(0.5f);
    EXPECT_EQ(counter.FlightsInTheAir(), 0) << "landed within 0.7 s";
    Seconds(1.1f);
    EXPECT_EQ(counter.Shown(), CurrencyManager::GetAmount(CurrencyType::Money) - counter.InFlight());
}

TEST_F(UiCoinFlight, TheProgressBarFollowsThePlacedShareAndTheEndShowsTheGains) {
    SaveData::SetTutorialCompleted(true);  // no lesson freezes the game
    ASSERT_NO_FATAL_FAILURE(BootShipped(Economy::Shipped));
    UntilGameplay();
    const UiHud& hud = *UIManager::Instance()->gameObject().GetComponentInChildren<UiHud>(true);
    BuildingManager& building = *BuildingManager::Instance();
    // Three voxels placed and paid, as a minion places and is paid for each.
    for (int i = 0; i < 3; ++i) {
        VoxelPiece* piece = building.GiveVoxel();
        ASSERT_NE(piece, nullptr);
        building.AddVoxel(piece->VoxelID);
        MoneyManager::Instance()->GiveMoney(&piece->transform(), 20.0);
        Frame();
    }
    Seconds(0.3f);
    const float share = static_cast<float>(building.openedVoxelCount) / static_cast<float>(building.totalVoxelCount);
    EXPECT_NEAR(hud.LevelProgress()->VisualPercent, share, 1.0f / static_cast<float>(building.totalVoxelCount));
    EXPECT_GT(ScoreManager::Score(), 0) << "the payments so far";

    const int score = ScoreManager::Score();
    GameManager::LevelCompleted();
    EXPECT_EQ(ScoreManager::BestScore(), score);
    auto* panel = UIManager::Instance()->Panel<UiPanelLevelComplete>();
    Seconds(0.6f);
    const std::string early = panel->gains->scoreText->text;
    Seconds(1.2f);
    EXPECT_NE(early, panel->gains->scoreText->text) << "counted up";
    EXPECT_EQ(panel->gains->scoreText->text, "<sprite=0>+" + std::to_string(score));
}

TEST_F(UiCoinFlight, CoinsAimWhereTheCounterIsInTheFrameTheyLeave) {
    ASSERT_NO_FATAL_FAILURE(BootShipped(Economy::Shipped));
    UntilGameplay();
    UiCurrency& counter = Counter();
    engine::RectTransform* target = counter.currencyFlowTarget.Get();
    ASSERT_NE(target, nullptr);
    const auto centre = [&] { return engine::CanvasRectOf(target->gameObject())->Center(); };
    Frame();
    const glm::vec2 before = counter.FlowTarget();
    EXPECT_EQ(before, centre());
    target->anchoredPosition += glm::vec2(40.0f, -25.0f);
    Frame();
    EXPECT_NE(counter.FlowTarget(), before) << "the counter moved";
    EXPECT_EQ(counter.FlowTarget(), centre());
}
