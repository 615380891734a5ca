// Through the real scenes: a money label from a payment and a merge label are drawn and still up
// when the level reloads; both go back to the pool at once, stay there, and are handed out again.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas_renderer.h"
#include "engine/ui/ui_fonts.h"
#include "game/economy/economy_content.h"
#include "game/economy/currency_manager.h"
#include "game/economy/money_manager.h"
#include "game/feedback/effect_label.h"
#include "game/feedback/merge_text.h"
#include "game/feedback/money_text.h"
#include "game/flow/game_manager.h"
#include "game/framework/pool/object_pooler.h"
#include "tests/game/scenes/shipped_scenes_fixture.h"

namespace {

class LabelsReload : public ShippedScenesTest {
protected:
    void SetUp() override {
        ShippedScenesTest::SetUp();
        std::string error;
        if (!engine::UiFonts::Atlas()) {
            ASSERT_TRUE(engine::UiFonts::Load(engine::UiFonts::DefaultFolder(), error)) << error;
        }
    }
    void Boot() {
        ASSERT_NO_FATAL_FAILURE(BootShipped(Economy::Shipped));
        UntilGameplay();
        // The view blends from the start screen's camera to the gameplay one.
        Frames(30);
    }
    // A point of the game scene straight ahead of its camera.
    engine::Transform* PointAhead() {
        const engine::Camera* camera = engine::Camera::Main();
        if (!camera) return nullptr;
        engine::Transform& point = engine::GameObject::Create("moneyPoint")->transform();
        point.SetPosition(camera->transform().Position() + camera->transform().Forward() * 30.0f);
        return &point;
    }
    // Interface vertices of this frame in the colour's letters around the middle of the screen,
    // where the labels were shown, clear of the HUD and of the start screen's title.
    static size_t DrawnMidScreen(const engine::Color& letters) {
        const engine::Color32 c = engine::ToColor32(letters);
        engine::UiDrawList list;
        engine::CanvasRenderer::Build({1080.0f, 1920.0f}, list);
        size_t n = 0;
        for (const engine::UiVertex& v : list.Vertices()) {
            const bool tinted = v.color.r == c.r && v.color.g == c.g && v.color.b == c.b;
            n += tinted && glm::distance(v.position, {540.0f, 960.0f}) < 300.0f;
        }
        return n;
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
    EXPECT_GT(DrawnMidScreen(money->moneyText->color), 0u) << "drawn on the money manager's canvas";
    EXPECT_GT(DrawnMidScreen(merge->mergeText->color), 0u) << "drawn by the world labels' layer";

    GameManager::ReloadLevel();
    // The game scene is swapped once the loading blackout covers the screen, half a second on.
    Frames(15 + 1);
    EXPECT_TRUE(Rests(*money));
    EXPECT_TRUE(Rests(*merge));
    EXPECT_TRUE(EffectLabel::Shown().empty());
    EXPECT_EQ(DrawnMidScreen(money->moneyText->color) + DrawnMidScreen(merge->mergeText->color), 0u);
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
