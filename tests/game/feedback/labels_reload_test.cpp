// Through the real scenes: a money label from a payment and a merge label are up when the level
// reloads; both go back to the pool at once, stay there, and are handed out again afterwards.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "game/economy/economy_content.h"
#include "game/economy/currency_manager.h"
#include "game/economy/money_manager.h"
#include "game/feedback/effect_label.h"
#include "game/feedback/merge_text.h"
#include "game/feedback/money_text.h"
#include "game/flow/game_manager.h"
#include "game/framework/pool/object_pooler.h"
#include "game/scenes/game_scenes.h"
#include "game/site/level_file.h"
#include "tests/game/flow/flow_fixture.h"

namespace {

class LabelsReload : public FlowTest {
protected:
    void TearDown() override {
        CurrencyManager::OnCurrencyChange.Clear();
        CurrencyManager::OnCurrencyValueChanged.Clear();
        FlowTest::TearDown();
    }
    void Boot() {
        const std::filesystem::path assets = std::filesystem::path(VC_SOURCE_DIR) / "assets";
        std::string error;
        auto levels = LevelFile::LoadList(assets / "levels", error);
        ASSERT_TRUE(levels) << error;
        auto economy = EconomyContent::Load(assets / "data", error);
        ASSERT_TRUE(economy) << error;
        GameContent content;
        content.levels = std::move(*levels);
        content.economy = std::move(*economy);
        GameScenes::Register(engine::World::Current().Scenes(), std::move(content));
        GameScenes::Boot(engine::World::Current().Scenes());
        UntilGameplay();
    }
    void UntilGameplay() {
        for (int i = 0; i < 200; ++i) {
            if (GameManager::HasInstance() && GameManager::CurrentState() == GameStates::Gameplay) break;
            Frame();
        }
        ASSERT_EQ(GameManager::CurrentState(), GameStates::Gameplay);
    }
    // A point of the game scene straight ahead of its camera.
    engine::Transform* PointAhead() {
        const engine::Camera* camera = engine::Camera::Main();
        if (!camera) return nullptr;
        engine::Transform& point = engine::GameObject::Create("moneyPoint")->transform();
        point.SetPosition(camera->transform().Position() + camera->transform().Forward() * 30.0f);
        return &point;
    }
    static bool Rests(const PoolableObject& copy) {
        return !copy.IsActive() && !copy.gameObject().ActiveSelf() &&
               copy.transform().Parent() == &ObjectPooler::Instance()->transform();
    }
};

TEST_F(LabelsReload, LabelsUpAtAReloadGoBackToThePoolAndComeOutAgain) {
    Boot();
    engine::Transform* point = PointAhead();
    ASSERT_NE(point, nullptr);
    MoneyManager::Instance()->GiveMoney(point, 7.0);
    auto* merge = ObjectPooler::GetPooledObject<MergeText>();
    ASSERT_NE(merge, nullptr);
    merge->Play(point->Position());
    Frames(10);
    ASSERT_EQ(EffectLabel::Shown().size(), 2u);
    const engine::Ref<MoneyText> money(MoneyManager::Instance()->gameObject().GetComponentInChildren<MoneyText>());
    ASSERT_TRUE(money && money->IsActive());

    GameManager::ReloadLevel();
    EXPECT_TRUE(Rests(*money));
    EXPECT_TRUE(Rests(*merge));
    EXPECT_TRUE(EffectLabel::Shown().empty());
    UntilGameplay();
    Frames(40);  // past where the cut animations would have ended
    EXPECT_TRUE(money && Rests(*money));
    EXPECT_TRUE(EffectLabel::Shown().empty());
    EXPECT_FALSE(log.ContainsSubstring(engine::LogLevel::Error, "label"));

    point = PointAhead();
    ASSERT_NE(point, nullptr);
    MoneyManager::Instance()->GiveMoney(point, 7.0);
    EXPECT_TRUE(money->IsActive()) << "the same copy again";
    EXPECT_EQ(money->transform().Parent(), &MoneyManager::Instance()->transform());
    EXPECT_EQ(EffectLabel::Shown().size(), 1u);
}

}  // namespace
