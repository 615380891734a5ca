// The top bar: abbreviated balance with its coin, the level label, fitted pills, touches.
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
#include "game/flow/game_manager.h"
#include "game/flow/save_data.h"
#include "game/ui/ui_game_sprites.h"
#include "game/ui/ui_hud.h"

class UiHudTest : public testing::Test {
protected:
    void SetUp() override {
        engine::KeyValueStore::SetCurrent(&store);
        std::string error;
        if (!engine::UiFonts::Atlas()) {
            ASSERT_TRUE(engine::UiFonts::Load(engine::UiFonts::DefaultFolder(), error)) << error;
        }
    }
    void TearDown() override {
        CurrencyManager::OnCurrencyValueChanged.Clear();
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

    engine::MemoryStore store;
    engine::Runtime runtime;
};

TEST_F(UiHudTest, TextsAbbreviateTheBalanceAndCountLevelsFromOne) {
    EXPECT_EQ(UiHud::MoneyText(0), "<sprite=0>0");
    EXPECT_EQ(UiHud::MoneyText(1500), "<sprite=0>1.50k");
    EXPECT_EQ(UiHud::MoneyText(123456789), "<sprite=0>123m");
    EXPECT_EQ(UiHud::LevelText(0), "Level 1");
    EXPECT_EQ(UiHud::LevelText(41), "Level 42");
    EXPECT_EQ(UiHud::LevelText(INT_MAX), "Level 2147483648");
}

TEST_F(UiHudTest, BalanceFollowsMoneyChangesOnly) {
    MakeCurrencyManager();
    CurrencyManager::SetAmount(250.0);
    UiHud* hud = MakeHud();
    EXPECT_EQ(hud->MoneyLabel()->text, "<sprite=0>250") << "shown from the start";
    CurrencyManager::CurrencyAdd(1250, CurrencyType::Money);
    EXPECT_EQ(hud->MoneyLabel()->text, "<sprite=0>1.50k");
    // A write that raises no event, then other currencies and an absent one: the label waits.
    CurrencyManager::SetAmount(9000.0);
    CurrencyManager::CurrencyAdd(5, CurrencyType::Coin);
    CurrencyManager::OnCurrencyValueChanged(std::nullopt);
    EXPECT_EQ(hud->MoneyLabel()->text, "<sprite=0>1.50k");
    CurrencyManager::CurrencyAdd(-1000, CurrencyType::Money);
    EXPECT_EQ(hud->MoneyLabel()->text, "<sprite=0>8.00k");
}

TEST_F(UiHudTest, WithoutACurrencyManagerTheBalanceWaitsQuietly) {
    engine::LogCapture log;
    UiHud* hud = MakeHud();
    EXPECT_EQ(hud->MoneyLabel()->text, "<sprite=0>0");
    EXPECT_TRUE(log.Lines().empty());
    MakeCurrencyManager();
    CurrencyManager::CurrencyAdd(30, CurrencyType::Money);
    EXPECT_EQ(hud->MoneyLabel()->text, "<sprite=0>30");
}

TEST_F(UiHudTest, LevelLabelReadsTheSavedLevelWhenShown) {
    SaveData::SetCurrentLevel(2);
    UiHud* hud = MakeHud();
    EXPECT_EQ(hud->LevelLabel()->text, "Level 3");
    SaveData::SetCurrentLevel(3);
    GameManager::OnGameStateChange(GameStates::LevelCompleted);
    EXPECT_EQ(hud->LevelLabel()->text, "Level 3") << "the finished level while the bar fades out";
    SaveData::SetCurrentLevel(4);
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
    Frame();
    EXPECT_GT(hud->MoneyPill()->sizeDelta.x, narrow + 50.0f);

    engine::UiDrawList list;
    engine::CanvasRenderer::Build({1080, 1920}, list);
    EXPECT_GT(list.QuadCount(), 20u);
    EXPECT_EQ(list.Commands().size(), 1u);
    // The money pill hangs from the top centre; the sky beside and below it is the world's.
    const glm::vec2 screen{1080, 1920};
    EXPECT_NE(engine::UiRaycaster::Raycast({540, 1920 - 130}, screen).graphic, nullptr);
    EXPECT_EQ(engine::UiRaycaster::Raycast({40, 1920 - 130}, screen).graphic, nullptr);
    EXPECT_EQ(engine::UiRaycaster::Raycast({540, 960}, screen).graphic, nullptr);
}

TEST_F(UiHudTest, DestroyedHudLeavesNoListeners) {
    UiHud* hud = MakeHud();
    EXPECT_EQ(CurrencyManager::OnCurrencyValueChanged.Count(), 1);
    engine::DestroyImmediate(&hud->gameObject());
    EXPECT_EQ(CurrencyManager::OnCurrencyValueChanged.Count(), 0);
    EXPECT_EQ(GameManager::OnGameStateChange.Count(), 0);
    CurrencyManager::OnCurrencyValueChanged(CurrencyType::Money);
}
