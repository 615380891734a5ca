// The merge label rises 5 and fades over a second; the money label shows the amount, rises 150
// and fades after 0.2 s; both go back to the pool reset, old tweens leave reused copies alone, and
// a copy without its label goes straight back.
#include "tests/game/feedback/feedback_fixture.h"

#include "engine/core/log.h"
#include "game/feedback/merge_text.h"
#include "game/feedback/money_text.h"

TEST_F(FeedbackTest, MergeTextRisesFadesAndComesBackReset) {
    auto* fx = ObjectPooler::GetPooledObject<MergeText>();
    ASSERT_NE(fx, nullptr);
    EXPECT_EQ(fx->mergeText->text, FeedbackTemplates::kMergeLabel);
    fx->Play({1.0f, 2.0f, 0.0f});
    EXPECT_EQ(fx->transform().Position(), glm::vec3(1.0f, 2.0f, 0.0f));
    Frames(15);  // half way, on the tweens' default out-quad ease: three quarters done
    EXPECT_NEAR(fx->visual->Position().y, 2.0f + 3.75f, 0.01f);
    EXPECT_NEAR(fx->mergeText->alpha, 0.25f, 0.01f);
    Frames(16);
    EXPECT_TRUE(Rests(fx));
    EXPECT_EQ(fx->visual->LocalPosition(), glm::vec3(0.0f));
    EXPECT_FLOAT_EQ(fx->mergeText->alpha, 1.0f);
}

TEST_F(FeedbackTest, ALabelCalledBackEarlyIsLeftAloneByItsOldTweens) {
    auto* fx = ObjectPooler::GetPooledObject<MergeText>();
    fx->Play({0.0f, 0.0f, 0.0f});
    Frames(20);
    ObjectPooler::CallAllPooledObjects(true);
    EXPECT_TRUE(Rests(fx));
    auto* again = ObjectPooler::GetPooledObject<MergeText>();
    ASSERT_EQ(again, fx);
    Frames(20);  // past where the first fade would have ended
    EXPECT_TRUE(fx->IsActive());
    EXPECT_EQ(fx->visual->LocalPosition(), glm::vec3(0.0f));
    EXPECT_FLOAT_EQ(fx->mergeText->alpha, 1.0f);
}

TEST_F(FeedbackTest, MoneyTextShowsTheAmountRisesAndFadesLate) {
    engine::GameObject* manager = engine::GameObject::Create("MoneyManager");
    auto* fx = ObjectPooler::GetPooledObject<MoneyText>();
    ASSERT_NE(fx, nullptr);
    fx->transform().SetParent(&manager->transform());
    fx->transform().SetLocalScale(glm::vec3(0.3f));
    fx->PlayAnim({120.0f, 640.0f}, "12.5");
    EffectLabel& label = *fx->moneyText;
    EXPECT_EQ(label.text, "<sprite=0>12.5");
    EXPECT_TRUE(label.onCanvas);
    EXPECT_EQ(fx->transform().LocalPosition(), glm::vec3(120.0f, 640.0f, 0.0f));
    EXPECT_EQ(fx->transform().LocalScale(), glm::vec3(1.0f));
    Frames(6);  // 0.2 s; the tweens' default ease is out-quad
    EXPECT_FLOAT_EQ(label.alpha, 1.0f);
    EXPECT_NEAR(label.transform().LocalPosition().y, 150.0f * 0.36f, 0.1f);
    Frames(12);  // 0.6 s: half of the fade
    EXPECT_NEAR(label.alpha, 0.25f, 0.01f);
    EXPECT_NEAR(label.transform().LocalPosition().y, 150.0f * 0.84f, 0.1f);
    Frames(13);
    EXPECT_TRUE(Rests(fx));
    EXPECT_FLOAT_EQ(label.alpha, 1.0f);
    EXPECT_EQ(label.transform().LocalPosition(), glm::vec3(0.0f));
}

TEST_F(FeedbackTest, LabelsWithoutTheirTextAreLoggedAndHandedBackAtOnce) {
    engine::LogCapture log;
    auto* merge = ObjectPooler::GetPooledObject<MergeText>();
    merge->mergeText = nullptr;
    merge->Play(glm::vec3(0.0f));
    EXPECT_TRUE(Rests(merge));
    auto* money = ObjectPooler::GetPooledObject<MoneyText>();
    money->moneyText = nullptr;
    money->PlayAnim(glm::vec2(0.0f), "5");
    EXPECT_TRUE(Rests(money));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "\"MergeText\" has no merge label to show"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "\"MoneyText\" has no money label to show"));
}
