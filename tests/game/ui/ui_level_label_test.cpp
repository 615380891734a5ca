// The level's name where the player reads it, through the real scenes: the HUD and the
// level-complete card name the level the scene was loaded with, also when the developer's hook
// ends it, and a bonus round is called "Bonus" on both.
#include <gtest/gtest.h>

#include "game/ui/ui_hud.h"
#include "game/ui/ui_level_updater.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_panel_level_complete.h"
#include "tests/game/ui/bonus_scenes_fixture.h"

namespace {

class UiLevelLabel : public BonusScenesTest {
protected:
    static std::string Hud() {
        return UIManager::Instance()->gameObject().GetComponentInChildren<UiHud>(true)->LevelLabel()->text;
    }
    std::string CardAfterTheLevelEnds() {
        GameManager::LevelCompleted();
        Frames(40);
        auto* panel = UIManager::Instance()->Panel<UiPanelLevelComplete>();
        return panel->gameObject().GetComponentInChildren<UiLevelUpdater>(true)->levelText->text;
    }
};

}  // namespace

TEST_F(UiLevelLabel, TheDevelopersCompleteHookNamesTheLevelInPlay) {
    SkipTutorial();
    SaveData::SetCurrentLevel(1);
    ASSERT_NO_FATAL_FAILURE(BootWithBonus());
    ASSERT_NO_FATAL_FAILURE(UntilGameplay());
    EXPECT_EQ(Hud(), "Level 2");
    EXPECT_EQ(CardAfterTheLevelEnds(), "Level 2") << "the saved level has not moved on";
}

TEST_F(UiLevelLabel, ABonusRoundIsCalledBonus) {
    SkipTutorial();
    SaveData::SetCurrentLevel(1);
    SaveData::SetBonusRoundDue(true);
    ASSERT_NO_FATAL_FAILURE(BootWithBonus());
    ASSERT_NO_FATAL_FAILURE(UntilGameplay());
    EXPECT_EQ(Hud(), "Bonus");
    EXPECT_EQ(CardAfterTheLevelEnds(), "Bonus");
}
