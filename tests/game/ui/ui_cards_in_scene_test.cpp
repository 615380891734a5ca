// The top bar and the upgrade cards in the real scenes: the level label after a level change, the
// Merge card while no merge is possible, and a maxed card whatever the balance.
#include "engine/core/world.h"
#include "game/flow/save_data.h"
#include "game/minions/minion_manager.h"
#include "game/site/building_manager.h"
#include "game/site/voxel_piece.h"
#include "game/ui/ui_game_sprites.h"
#include "game/ui/ui_hud.h"
#include "game/ui/ui_pello_upgrade_button.h"
#include "game/ui/ui_pello_upgrade_panel.h"
#include "game/ui/ui_pello_upgrade_reminder_indicator.h"
#include "tests/game/scenes/shipped_scenes_fixture.h"

namespace {

using Type = PelloUpgrade::UpgradeType;

// Boots the real scenes with the economy each test asks for, brings the game to a chosen state by
// placing voxels, adding money or minions, or setting a level, and then reads the label, price
// text, button and reminder the player would see. A few frames run between a change and its check
// so that the interface can catch up.
class UiCardsInScene : public ShippedScenesTest {
protected:
    // Adding a half rounds to the nearest frame at 30 a second: 0.3 s gives 9.5, cut to 9 frames.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 30.0f + 0.5f)); }
    void TapAt(float x, float y) {
        platform.Script(platform.Frame(), {Kind::FingerDown, 1, x, y});
        Frame();
        platform.Script(platform.Frame(), {Kind::FingerUp, 1, x, y});
        Frame();
    }
    // Takes and places voxels until GiveVoxel returns null, so the level is finished within one
    // call and no frame runs in between.
    static void BuildAll() {
        while (VoxelPiece* piece = BuildingManager::Instance()->GiveVoxel()) BuildingManager::Instance()->AddVoxel(piece->VoxelID);
    }
    // The enum value is the index into the panel's buttons, so the two orders must agree.
    static UiPelloUpgradeButton& Card(Type type) {
        return *engine::FindObjectOfType<UiPelloUpgradePanel>()->upgradeButtons[static_cast<size_t>(type)];
    }
    static bool Reminds(Type type) { return Card(type).UpgradeReminderSc->gameObject().ActiveSelf(); }
    static std::string Price(Type type) { return Card(type).priceText->text; }
    static std::string Coin(int sprite) { return "<sprite=" + std::to_string(sprite) + ">"; }
};

}  // namespace

TEST_F(UiCardsInScene, TheLevelLabelReadsTheLevelInPlayAfterContinue) {
    SkipTutorial();
    ASSERT_NO_FATAL_FAILURE(BootShipped(Economy::None));
    UntilGameplay();
    const UiHud* hud = engine::FindObjectOfType<UiHud>();
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->LevelLabel()->text, "Level 1");
    BuildAll();
    Seconds(1.5f);
    // The saved level has already moved on to 1 here, while the label must still name the level
    // just built.
    ASSERT_EQ(SaveData::CurrentLevel(), 1);
    EXPECT_EQ(hud->LevelLabel()->text, "Level 1") << "the finale still belongs to the level just built";
    // Taps through the finale, at most 20 times, and leaves as soon as the level counts as
    // completed.
    for (int i = 0; i < 20 && GameManager::CurrentState() != GameStates::LevelCompleted; ++i) {
        TapAt(540, 900);
        Seconds(0.3f);
    }
    ASSERT_EQ(GameManager::CurrentState(), GameStates::LevelCompleted);
    // Continue as soon as the card takes a tap, as a player still tapping from the finale does.
    for (int i = 0; i < 90 && GameManager::CurrentState() == GameStates::LevelCompleted; ++i) TapAt(300, 1000);
    Seconds(0.6f);
    UntilGameplay();
    Seconds(2.0f);
    EXPECT_EQ(hud->LevelLabel()->text, "Level 2");
}

TEST_F(UiCardsInScene, TheMergeCardWithNoMergePossibleIsGreyAndQuiet) {
    SkipTutorial();
    ASSERT_NO_FATAL_FAILURE(BootShipped(Economy::Crew));
    UntilGameplay();
    Seconds(1.6f);
    // IsMergeAvailable answers -1 when there is nothing to merge.
    ASSERT_EQ(MinionManager::Instance()->IsMergeAvailable(), -1) << "the level starts with a crew too small to merge";
    // With this much money the price is no reason for the card to be grey, which leaves the
    // missing merge.
    CurrencyManager::CurrencyAdd(1e6, CurrencyType::Money);
    Frames(2);
    EXPECT_FALSE(Card(Type::Merge).button->interactable);
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // price begins with the grey coin; a miss returns npos, not 0.
    EXPECT_EQ(Price(Type::Merge).rfind(Coin(UiGameSprites::kCoinOff), 0), 0u) << Price(Type::Merge);
    EXPECT_FALSE(Reminds(Type::Merge));
    EXPECT_TRUE(Reminds(Type::Minion)) << "the affordable cards still remind";

    // Adds minions one at a time and stops once a merge is possible. The limit of three keeps a
    // crew that never gets there from looping forever.
    for (int i = 0; i < 3 && MinionManager::Instance()->IsMergeAvailable() == -1; ++i) MinionManager::Instance()->AddMinion();
    ASSERT_NE(MinionManager::Instance()->IsMergeAvailable(), -1);
    Frames(2);
    EXPECT_TRUE(Card(Type::Merge).button->interactable);
    EXPECT_EQ(Price(Type::Merge).rfind(Coin(UiGameSprites::kCoin), 0), 0u) << Price(Type::Merge);
    EXPECT_TRUE(Reminds(Type::Merge));
}

TEST_F(UiCardsInScene, AMaxedCardKeepsMaxWhenTheBalanceFalls) {
    SkipTutorial();
    ASSERT_NO_FATAL_FAILURE(BootShipped(Economy::Shipped));
    UntilGameplay();
    Seconds(1.6f);
    PelloUpgrade& speed = *PelloUpgradeManager::GetUpgrade(Type::Speed);
    CurrencyManager::CurrencyAdd(1e30, CurrencyType::Money);
    // Jumps straight to the top level instead of buying every step, so OnUpgrade is then called by
    // hand for the change.
    speed.SetCurrentLevel(speed.maxLevel);
    PelloUpgradeManager::OnUpgrade(Type::Speed);
    Frame();
    EXPECT_EQ(Price(Type::Speed), "MAX");
    for (double balance : {1e30, 0.0}) {
        // CurrencyAdd takes a difference, so the present balance is subtracted from the wanted
        // one: going from 1e30 to 0 adds -1e30.
        CurrencyManager::CurrencyAdd(balance - CurrencyManager::GetAmount(CurrencyType::Money), CurrencyType::Money);
        Frames(3);
        EXPECT_EQ(Price(Type::Speed), "MAX") << balance;
        EXPECT_FALSE(Card(Type::Speed).button->interactable) << balance;
        EXPECT_FALSE(Reminds(Type::Speed)) << balance;
    }
}
