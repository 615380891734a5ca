// Money labels from payments and merge labels in the world, as the interface draws them: one label
// per payment at the paid point on screen, rising, fading and handed back; none for a point behind
// the camera; world labels followed by the camera each frame; copies and drawing reused.
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/camera.h"
#include "engine/storage/memory_store.h"
#include "engine/ui/canvas_renderer.h"
#include "engine/ui/ui_fonts.h"
#include "engine/ui/ui_raycaster.h"
#include "engine/ui/ui_sprites.h"
#include "game/economy/currency_manager.h"
#include "game/economy/money_manager.h"
#include "game/ui/ui_money_labels.h"
#include "game/feedback/merge_text.h"
#include "game/feedback/money_text.h"
#include "game/ui/ui_effect_labels.h"
#include "tests/game/feedback/feedback_fixture.h"

namespace {

// Pays money at points in the world and looks at the labels in two ways: as pooled text objects
// under the money manager, and as vertices the canvas would draw. The camera is fixed and its view
// matches this screen size, so a test can choose a share of the view and know the pixel where the
// label must appear. Payments reach the currency manager whether or not a label is shown, and the
// tests check both. World labels go through a layer of their own, which the last test adds.
constexpr glm::vec2 kScreen{1080.0f, 1920.0f};

// Starts inside out, with min above max, so the first vertex sets both corners. With no vertices
// it stays that way, and centre and size mean nothing until vertices is above zero.
struct Box {
    glm::vec2 min{1e9f}, max{-1e9f};
    size_t vertices = 0;
    float maxAlpha = 0.0f;
    glm::vec2 Centre() const { return (min + max) * 0.5f; }
    glm::vec2 Size() const { return max - min; }
};

// The camera at the origin looking along +z, 60 degrees high, on a 1080 x 1920 screen.
class LabelDrawing : public FeedbackTest {
protected:
    void SetUp() override {
        FeedbackTest::SetUp();
        engine::KeyValueStore::SetCurrent(&store);
        std::string error;
        // The font atlas is shared and stays loaded between tests, so just the first one that
        // needs it pays for loading.
        if (!engine::UiFonts::Atlas()) {
            ASSERT_TRUE(engine::UiFonts::Load(engine::UiFonts::DefaultFolder(), error)) << error;
        }
        Currency money;
        money.CurrencyType = CurrencyType::Money;
        engine::GameObject::Create("CurrencyManager")->AddComponent<CurrencyManager>(CurrencyData{CurrencyType::Money, {money}});
        manager = engine::GameObject::Create("MoneyManager")->AddComponent<MoneyManager>();
        // Sits on the same object as the manager, whose children are the labels that Shown
        // collects.
        manager->gameObject().AddComponent<UiMoneyLabels>();
        camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
        camera->SetFieldOfView(60.0f);
        camera->SetPixelSize(1080, 1920);
    }
    // The events and the current store are static and outlive the fixture. Left alone, they would
    // keep listeners from this test and a pointer to a store that is about to be destroyed.
    void TearDown() override {
        CurrencyManager::OnCurrencyValueChanged.Clear();
        CurrencyManager::OnCurrencyChange.Clear();
        engine::UiSprites::Clear();
        engine::KeyValueStore::SetCurrent(nullptr);
    }
    // The world point at a share of the view's width and height, depth units ahead.
    static glm::vec3 InView(float u, float v, float depth = 10.0f) {
        // Half the 60 degree view is 30 degrees, so at depth 10 the view reaches 10 * tan(30) =
        // 5.77 up and 5.77 * 1080 / 1920 = 3.25 sideways. A share of 0.5 lies on the axis, and 0
        // and 1 are the edges.
        const float halfHeight = depth * std::tan(glm::radians(30.0f));
        return {(2.0f * u - 1.0f) * halfHeight * 1080.0f / 1920.0f, (2.0f * v - 1.0f) * halfHeight, depth};
    }
    engine::Transform& Point(const glm::vec3& at) {
        engine::Transform& t = engine::GameObject::Create("moneyPoint")->transform();
        t.SetPosition(at);
        return t;
    }
    // Goes through the manager's children in order and skips copies that are not active, so the
    // labels come out in the order they were attached.
    std::vector<MoneyText*> Shown() const {
        std::vector<MoneyText*> shown;
        for (engine::Transform* child : manager->transform().Children()) {
            auto* text = child->gameObject().GetComponent<MoneyText>();
            if (text && text->IsActive()) shown.push_back(text);
        }
        return shown;
    }
    // The quads of this frame's interface within reach of a screen point.
    static Box Drawn(glm::vec2 near = kScreen * 0.5f, float reach = 1e9f) {
        engine::UiDrawList list;
        engine::CanvasRenderer::Build(kScreen, list);
        Box box;
        for (const engine::UiVertex& v : list.Vertices()) {
            if (glm::distance(v.position, near) > reach) continue;
            box.min = glm::min(box.min, v.position);
            box.max = glm::max(box.max, v.position);
            box.maxAlpha = std::max(box.maxAlpha, v.color.a / 255.0f);
            ++box.vertices;
        }
        return box;
    }

    engine::MemoryStore store;
    MoneyManager* manager = nullptr;
    engine::Camera* camera = nullptr;
};

TEST_F(LabelDrawing, EachPaymentShowsOneLabelAtItsPointThatRisesFadesAndGoesBack) {
    // The label rounds 12.5 to 13, while the account keeps the exact amount, as the total of 15.5
    // shows.
    manager->GiveMoney(&Point(InView(0.5f, 0.5f)), 12.5);
    manager->GiveMoney(&Point(InView(0.25f, 0.75f, 40.0f)), 3.0);
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::Money), 15.5) << "paid at once";
    const std::vector<MoneyText*> shown = Shown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0]->moneyText->text, "<sprite=0>13");
    EXPECT_EQ(shown[1]->moneyText->text, "<sprite=0>3");
    EXPECT_NEAR(glm::distance(glm::vec2(shown[0]->transform().LocalPosition()), {540.0f, 960.0f}), 0.0f, 0.05f);
    // A quarter of 1080 is 270 and three quarters of 1920 is 1440, counted from the bottom. The
    // depth of 40 makes no difference to the place on screen.
    EXPECT_NEAR(glm::distance(glm::vec2(shown[1]->transform().LocalPosition()), {270.0f, 1440.0f}), 0.0f, 0.05f);

    // Drawn centred on each point, with the coin and the digits, over nothing else.
    const Box first = Drawn({540.0f, 960.0f}, 250.0f), second = Drawn({270.0f, 1440.0f}, 250.0f);
    EXPECT_EQ(first.vertices + second.vertices, Drawn().vertices);
    EXPECT_NEAR(first.Centre().x, 540.0f, 6.0f);
    EXPECT_NEAR(first.Centre().y, 960.0f, first.Size().y * 0.15f);
    EXPECT_NEAR(second.Centre().x, 270.0f, 6.0f);
    EXPECT_GT(first.Size().x, second.Size().x) << "a coin and four characters against one";
    EXPECT_GT(first.Size().y, 50.0f);
    EXPECT_EQ(engine::UiRaycaster::Raycast({540.0f, 960.0f}, kScreen).graphic, nullptr) << "labels take no touch";

    Frames(15);  // half the rise on its out-quad ease, a third of the fade
    // An out-quad ease at half its time has covered 1 - 0.5 * 0.5 = 0.75 of the way, so 112.5 here
    // means a full rise of 150.
    const Box risen = Drawn({540.0f, 960.0f + 112.5f}, 200.0f);
    EXPECT_NEAR(risen.Centre().y, first.Centre().y + 112.5f, 1.0f);
    EXPECT_LT(risen.maxAlpha, 0.7f);
    // 31 frames of 1/30 s in all, just past the one second a label lives.
    Frames(16);
    for (MoneyText* text : shown) EXPECT_TRUE(Rests(text));
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(Drawn().vertices, 0u);
}

TEST_F(LabelDrawing, NoLabelRisesFromBehindTheCameraOrWithoutOne) {
    engine::LogCapture log;
    manager->GiveMoney(&Point({0.0f, 0.0f, -10.0f}), 5.0);
    // With its one camera switched off, the scene has nothing to place a label with, although this
    // point would be in view.
    camera->SetEnabled(false);
    manager->GiveMoney(&Point(InView(0.5f, 0.5f)), 5.0);
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::Money), 10.0) << "paid all the same";
    EXPECT_TRUE(Shown().empty());
    // Neither case counts as an error; a missing point, tried next, does.
    EXPECT_TRUE(log.Lines().empty());
    manager->GiveMoney(nullptr, 1.0);
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::Money), 11.0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Money was given without a point to show it at"));
}

TEST_F(LabelDrawing, ManyLabelsReuseTheirCopiesRoundAfterRound) {
    std::vector<engine::Transform*> points;
    // Four columns and five rows, using whole-number division for the row: i = 7 is column 3, row
    // 1, at (0.85, 0.3). The points must stay far enough apart that no label is dropped as
    // crowded.
    for (int i = 0; i < 20; ++i) points.push_back(&Point(InView(0.15f + 0.7f * (i % 4) / 3.0f, 0.1f + 0.8f * (i / 4) / 4.0f)));
    for (int round = 0; round < 3; ++round) {
        for (engine::Transform* point : points) manager->GiveMoney(point, 1.0);
        EXPECT_EQ(Shown().size(), 20u);
        EXPECT_GT(Drawn().vertices, 20u * 8u);
        // Lets the whole round finish, so the next one can take the same copies.
        Frames(31);
        EXPECT_TRUE(Shown().empty());
    }
    // Still 20 after 60 payments: later rounds took returned copies and made no new ones.
    EXPECT_EQ(ObjectPooler::Instance()->GetList(engine::TypeName<MoneyText>())->size(), 20u);
    EXPECT_EQ(manager->gameObject().Components().size(), 5u) << "manager, money labels, label drawing, canvas and one text for all";
}

TEST_F(LabelDrawing, CrowdedOrOffScreenPaymentsShowNoLabelButAreAllPaid) {
    engine::Transform& point = Point(InView(0.5f, 0.5f));
    for (int i = 0; i < 30; ++i) manager->GiveMoney(&point, 1.0);
    // About 22 units to the right and 19 up from the pile, near enough to count as the same place.
    manager->GiveMoney(&Point(InView(0.52f, 0.51f)), 1.0);
    EXPECT_EQ(Shown().size(), 1u) << "one label for a pile of payments at one place";
    manager->GiveMoney(&Point(InView(0.5f, 1.2f)), 1.0);
    manager->GiveMoney(&Point(InView(-0.3f, 0.5f)), 1.0);
    EXPECT_EQ(Shown().size(), 1u) << "none along the edge for points above or beside the view";
    // 0.3 of the height is 576 units up, well clear of the first label.
    manager->GiveMoney(&Point(InView(0.5f, 0.8f)), 1.0);
    EXPECT_EQ(Shown().size(), 2u) << "one further off has its own";
    // The cast cuts off a part frame, and the extra frame takes the time past kRecent. The earlier
    // labels are still up at that point, which is why the count reaches three.
    Frames(static_cast<int>(UiMoneyLabels::kRecent * 30.0) + 1);
    manager->GiveMoney(&point, 1.0);
    EXPECT_EQ(Shown().size(), 3u) << "and the first place shows again a moment later";
    // 30 + 1 + 2 + 1 + 1 = 35, with the payments that showed no label included.
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::Money), 35.0);
}

TEST_F(LabelDrawing, AmountsReadAsTheCounterDoes) {
    const std::pair<double, const char*> cases[] = {{4366.15476009689, "4.37k"}, {3.85311839980971e17, "385q"}, {12.5, "13"}};
    float v = 0.1f;
    // No frame runs between payments, so the earlier labels stay up and back() is the newest.
    // Moving v by 0.3 each time keeps the next label from being dropped as crowded.
    for (const auto& [amount, text] : cases) {
        manager->GiveMoney(&Point(InView(0.5f, v)), amount);
        v += 0.3f;
        ASSERT_FALSE(Shown().empty());
        EXPECT_EQ(Shown().back()->moneyText->text, std::string("<sprite=0>") + text) << amount;
    }
}

TEST_F(LabelDrawing, WorldLabelsFollowTheCameraEveryFrameOnTheirOwnLayer) {
    auto* merge = ObjectPooler::GetPooledObject<MergeText>();
    ASSERT_NE(merge, nullptr);
    merge->Play({0.0f, 0.0f, 20.0f});
    EXPECT_EQ(Drawn().vertices, 0u) << "the money layer leaves world labels alone";

    // The same kind of drawing layer, switched over to world labels; from here on the merge text
    // is drawn.
    engine::GameObject::Create("WorldLabels")->AddComponent<UiEffectLabels>()->worldLabels = true;
    const Box ahead = Drawn();
    EXPECT_NEAR(ahead.Centre().x, 540.0f, 6.0f);
    EXPECT_NEAR(ahead.Centre().y, 960.0f, ahead.Size().y * 0.15f);
    // Letters 1.2 units high, 20 units away: about 100 canvas units.
    EXPECT_GT(ahead.Size().y, 80.0f);
    // At 20 units the view is 2 * 20 * tan(30) = 23.1 units high, so one unit takes 1920 / 23.1 =
    // 83 canvas units. The limits leave room for the font's own shape.
    EXPECT_LT(ahead.Size().y, 200.0f);

    camera->transform().SetPosition({0.0f, 0.0f, 10.0f});
    const Box nearer = Drawn();
    EXPECT_NEAR(nearer.Size().y, ahead.Size().y * 2.0f, ahead.Size().y * 0.15f) << "half as far, twice as big";
    // At distance 10 one unit is about 166 canvas units, so 3 units to the left should move the
    // label some 500 to the right; the check asks for 100.
    camera->transform().SetPosition({-3.0f, 0.0f, 10.0f});
    EXPECT_GT(Drawn().Centre().x, nearer.Centre().x + 100.0f) << "the camera moved left, the label right";
    // The label is at z = 20 and the camera looks along +z from 30, so it is now behind.
    camera->transform().SetPosition({0.0f, 0.0f, 30.0f});
    EXPECT_EQ(Drawn().vertices, 0u) << "behind the camera";

    // Back to where the label was in view, so that an empty drawing at the end means the label has
    // finished and is not just out of sight.
    camera->transform().SetPosition(glm::vec3(0.0f));
    Frames(31);
    EXPECT_TRUE(Rests(merge));
    EXPECT_EQ(Drawn().vertices, 0u);
}

}  // namespace
