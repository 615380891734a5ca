// The top bar: the abbreviated balance counted up with its coin, the level label, fitted pills,
// touches.
#include <climits>

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/runtime/runtime.h"
#include "engine/storage/memory_store.h"
#include "engine/ui/canvas_renderer.h"
#include "engine/ui/ui_fonts.h"
#include "engine/ui/ui_raycaster.h"
#include "engine/ui/ui_sprites.h"
#include "game/economy/currency_manager.h"
#include "game/economy/money_manager.h"
#include "game/flow/game_manager.h"
#include "game/flow/save_data.h"
#include "game/ui/ui_game_sprites.h"
#include "game/ui/ui_hud.h"

// Drives a real UiHud on an in-memory store and a runtime stepped in fixed 1/30 s frames, so that
// counting, punching and fitting run the same way each time. Tests change the balance through
// CurrencyManager's static calls and events, step frames, then read the labels, the counter or the
// drawn quads. SetUp installs the store before a test makes its objects. The events, sprites and
// current store are static and would carry over into the next test, so TearDown resets them while
// the runtime and store members still exist.
class UiHudTest : public testing::Test {
protected:
    void SetUp() override {
        engine::KeyValueStore::SetCurrent(&store);
        std::string error;
        // The font atlas is static and is not dropped in TearDown, so only the first test that
        // finds none loads it. A failed load is fatal here, and gtest then skips the test body.
        if (!engine::UiFonts::Atlas()) {
            ASSERT_TRUE(engine::UiFonts::Load(engine::UiFonts::DefaultFolder(), error)) << error;
        }
    }
    void TearDown() override {
        CurrencyManager::OnCurrencyValueChanged.Clear();
        CurrencyManager::OnCurrencyChange.Clear();
        GameManager::OnGameStateChange.Clear();
        engine::UiSprites::Clear();
        engine::KeyValueStore::SetCurrent(nullptr);
    }

    static Currency Record(CurrencyType type) {
        Currency currency;
        currency.CurrencyType = type;
        return currency;
    }
    void MakeCurrencyManager() {
        CurrencyData data{CurrencyType::Money, {Record(CurrencyType::Money), Record(CurrencyType::Coin)}};
        engine::GameObject::Create("CurrencyManager")->AddComponent<CurrencyManager>(std::move(data));
    }
    UiHud* MakeHud() { return engine::GameObject::Create("Hud")->AddComponent<UiHud>(); }
    void Frame() { runtime.Frame(1.0 / 30.0); }
    void Seconds(float seconds) {
        // Adding 0.5 before the cast rounds to the nearest frame: 0.5 s gives 15.5, cut to 15
        // frames. Without it a product just below a whole number would lose a frame.
        for (int i = 0; i < static_cast<int>(seconds * 30.0f + 0.5f); ++i) Frame();
    }

    engine::MemoryStore store;
    engine::Runtime runtime;
};

TEST_F(UiHudTest, TextsAbbreviateTheBalanceAndCountLevelsFromOne) {
    EXPECT_EQ(UiHud::MoneyText(0), "<sprite=0>0");
    EXPECT_EQ(UiHud::MoneyText(1500), "<sprite=0>1.50k");
    // Three digits are kept whatever the size: 1500 reads 1.50k, while 123456789 has no room left
    // for decimals and reads 123m.
    EXPECT_EQ(UiHud::MoneyText(123456789), "<sprite=0>123m");
    EXPECT_EQ(UiHud::LevelText(0), "Level 1");
    EXPECT_EQ(UiHud::LevelText(41), "Level 42");
    // The label adds one to the stored index, and INT_MAX + 1 does not fit an int, so the sum has
    // to be made in a wider type.
    EXPECT_EQ(UiHud::LevelText(INT_MAX), "Level 2147483648");
}

TEST_F(UiHudTest, TheCounterCountsUpToTheStoredBalanceAndIgnoresOtherCurrencies) {
    MakeCurrencyManager();
    CurrencyManager::SetAmount(250.0);
    UiHud* hud = MakeHud();
    EXPECT_EQ(hud->MoneyLabel()->text, "<sprite=0>250") << "shown from the start";
    CurrencyManager::CurrencyAdd(1250, CurrencyType::Money);
    Frame();
    // With the frame before it this is 16 frames, a little over half a second, so the count from
    // 250 to 1500 must be strictly between its ends.
    Seconds(0.5f);
    const double midway = hud->Counter()->Shown();
    EXPECT_GT(midway, 250.0);
    EXPECT_LT(midway, 1500.0);
    EXPECT_NE(hud->MoneyPill()->transform().LocalScale().x, 1.0f) << "the pill punches while it counts";
    Seconds(0.6f);
    EXPECT_EQ(hud->MoneyLabel()->text, "<sprite=0>1.50k");
    CurrencyManager::CurrencyAdd(5, CurrencyType::Coin);
    // Neither a coin gain nor a change event without a currency may move the money label. The 1.1
    // s that follow would let a wrongly started count finish and show.
    CurrencyManager::OnCurrencyValueChanged(std::nullopt);
    Seconds(1.1f);
    EXPECT_EQ(hud->MoneyLabel()->text, "<sprite=0>1.50k");
}

TEST_F(UiHudTest, AChangeMidCountCountsFromTheShownValueToTheStoredBalance) {
    MakeCurrencyManager();
    CurrencyManager::SetAmount(100.0);
    UiHud* hud = MakeHud();
    CurrencyManager::CurrencyAdd(100, CurrencyType::Money);
    Frame();
    Seconds(0.5f);
    const double shownThen = hud->Counter()->Shown();
    // The balance goes 100, 200, then 500 while the first count still runs. A counter that added
    // the amount to the balance already stored would aim at 800, which the upper bound of 500
    // catches.
    CurrencyManager::CurrencyAdd(300, CurrencyType::Money);
    Frame();
    EXPECT_GE(hud->Counter()->Shown(), shownThen) << "no jump back";
    EXPECT_LE(hud->Counter()->Shown(), 500.0);
    for (int i = 0; i < 60; ++i) {
        Frame();
        // Checked after each of the 60 frames, because an overshoot that settles back to 500 would
        // not show in the final value.
        ASSERT_LE(hud->Counter()->Shown(), 500.0) << "never past the stored balance";
    }
    EXPECT_EQ(hud->Counter()->Shown(), 500.0) << "ends on the stored balance, not balance + amount";
    EXPECT_EQ(hud->MoneyLabel()->text, "<sprite=0>500");
}

TEST_F(UiHudTest, WithoutACurrencyManagerTheBalanceWaitsQuietly) {
    engine::LogCapture log;
    // Made before any CurrencyManager exists: the HUD must show zero without logging, and still
    // follow the balance once a manager appears later.
    UiHud* hud = MakeHud();
    EXPECT_EQ(hud->MoneyLabel()->text, "<sprite=0>0");
    EXPECT_TRUE(log.Lines().empty());
    MakeCurrencyManager();
    CurrencyManager::CurrencyAdd(30, CurrencyType::Money);
    Seconds(1.2f);
    EXPECT_EQ(hud->MoneyLabel()->text, "<sprite=0>30");
}

TEST_F(UiHudTest, LevelLabelReadsTheSavedLevelWhenShown) {
    SaveData::SetCurrentLevel(2);
    UiHud* hud = MakeHud();
    EXPECT_EQ(hud->LevelLabel()->text, "Level 3");
    SaveData::SetCurrentLevel(3);
    // The saved index is already 3 here, so reading it again on this event would show "Level 4" on
    // a bar that belongs to the level just finished.
    GameManager::OnGameStateChange(GameStates::LevelCompleted);
    EXPECT_EQ(hud->LevelLabel()->text, "Level 3") << "the finished level while the bar fades out";
    SaveData::SetCurrentLevel(4);
    // Switching the object off and on is what makes the label read the store again: index 4
    // becomes "Level 5".
    hud->gameObject().SetActive(false);
    hud->gameObject().SetActive(true);
    EXPECT_EQ(hud->LevelLabel()->text, "Level 5");
}

TEST_F(UiHudTest, PillsFitTheirTextDrawAndBlockTouches) {
    MakeCurrencyManager();
    UiHud* hud = MakeHud();
    ASSERT_NE(engine::UiSprites::Get(UiGameSprites::kCoin), nullptr);
    Frame();
    const float narrow = hud->MoneyPill()->sizeDelta.x;
    CurrencyManager::CurrencyAdd(123456, CurrencyType::Money);
    Seconds(1.2f);
    // The text grows from a single digit to the abbreviated 123456, and the pill has to widen with
    // it, by more than 50 units.
    EXPECT_GT(hud->MoneyPill()->sizeDelta.x, narrow + 50.0f);

    engine::UiDrawList list;
    engine::CanvasRenderer::Build({1080, 1920}, list);
    EXPECT_GT(list.QuadCount(), 20u);
    // A single command means that text, coin and pills are drawn in one batch; a second texture or
    // state change would split it.
    EXPECT_EQ(list.Commands().size(), 1u);
    // The money pill hangs from the top centre; the sky beside and below it is the world's.
    const glm::vec2 screen{1080, 1920};
    // Screen y runs upwards, so 1920 - 130 lies 130 pixels below the top edge. The same height at
    // x = 40 must miss, which shows that the bar does not block touches across its full width.
    EXPECT_NE(engine::UiRaycaster::Raycast({540, 1920 - 130}, screen).graphic, nullptr);
    EXPECT_EQ(engine::UiRaycaster::Raycast({40, 1920 - 130}, screen).graphic, nullptr);
    EXPECT_EQ(engine::UiRaycaster::Raycast({540, 960}, screen).graphic, nullptr);
}

TEST_F(UiHudTest, DestroyedHudLeavesNoListeners) {
    UiHud* hud = MakeHud();
    // Checked before the destroy as well, since a HUD that never subscribed would also leave zero
    // listeners.
    EXPECT_EQ(CurrencyManager::OnCurrencyChange.Count(), 1);
    engine::DestroyImmediate(&hud->gameObject());
    EXPECT_EQ(CurrencyManager::OnCurrencyChange.Count(), 0);
    EXPECT_EQ(MoneyManager::OnMoneyGiven.Count(), 0);
    EXPECT_EQ(GameManager::OnGameStateChange.Count(), 0);
    // Raising the event once more would call into the destroyed HUD if a listener were left
    // behind.
    CurrencyManager::OnCurrencyChange(nullptr, 5.0, CurrencyFlowObjectType::UiSprite, CurrencyType::Money);
}
