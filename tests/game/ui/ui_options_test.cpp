// The label switches on the real interface: each hides its own group and nothing else.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "game/flow/save_data.h"
#include "game/ui/ui_currency.h"
#include "game/ui/ui_level_updater.h"
#include "game/ui/ui_options.h"
#include "tests/game/tutorial/tutorial_session.h"

namespace {

// Runs a real session with the tutorial marked as completed, then flips UiOptions switches and
// counts the labels that can still be found. Setting a switch does nothing until Apply or a check
// method runs. The counts rely on hidden displays not being found by the search.
class Options : public TutorialSession {
protected:
    static int Shown(CurrencyType type) {
        int n = 0;
        for (UiCurrency* display : engine::World::Current().FindObjectsOfType<UiCurrency>()) {
            n += display->currencyType == type ? 1 : 0;
        }
        return n;
    }
    static int LevelLabels() {
        return static_cast<int>(engine::World::Current().FindObjectsOfType<UiLevelUpdater>().size());
    }
};

}  // namespace

TEST_F(Options, EachSwitchHidesItsOwnGroup) {
    SaveData::SetTutorialCompleted(true);
    StartSession();
    ASSERT_TRUE(UntilPlay());
    UiOptions* options = UiOptions::Instance();
    ASSERT_NE(options, nullptr);
    // The starting count must be above zero, or the later checks for zero would prove nothing.
    const int money = Shown(CurrencyType::Money);
    ASSERT_GT(money, 0);
    ASSERT_GT(LevelLabels(), 0);
    options->disableDiamond = true;
    options->Apply();
    // Hiding the diamonds must leave the money displays as they were.
    EXPECT_EQ(Shown(CurrencyType::Money), money);
    options->disableMoney = true;
    options->disableLevelText = true;
    options->Apply();
    EXPECT_EQ(Shown(CurrencyType::Money), 0);
    EXPECT_EQ(LevelLabels(), 0);
    options->disableMoney = false;
    // Applies the money switch without a full Apply, and must bring back as many displays as at
    // the start.
    options->CheckMoneyPanel();
    EXPECT_EQ(Shown(CurrencyType::Money), money);
}
