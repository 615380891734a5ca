// The interface's ready-made pieces: bars (a full bar pulses its icon; stars fill one after
// another and fill again after a reset), the flexible grid (every child placed, also past the
// first page's worth), and the typewriter printing on game time.
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/core/game_object.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/ui/tw_hitting_letter.h"
#include "game/ui/type_writer.h"
#include "game/ui/ui_flexable_grid.h"
#include "game/ui/ui_stack_bar.h"
#include "game/ui/ui_star_bar.h"
#include "tests/game/ui/ui_tap_fixture.h"

namespace {

// Builds each interface piece by hand from bare game objects, without the game's scenes, then
// drives it through its public calls and reads the resulting fills, texts and positions. The bars
// are fed through static UpdateBar calls, which reach whichever bars are listening, so a test
// activates its bar before sending a value. The grid is laid out by a direct call, while the
// typewriter needs frames to run.
class UiHelpers : public UiTapTest {
protected:
    // The update events are static and would carry listeners over into the next test, so they are
    // cleared before the base class tears down.
    void TearDown() override {
        UiStarBar::OnUpdateBar.Clear();
        UiStackBar::OnUpdateBar.Clear();
        UiTapTest::TearDown();
    }
    // Builds a bar of equal stars, each with its own fill image and an on and an off icon as
    // children. The limit is shared out among the stars, so 3 parts with a limit of 30 take 10
    // each.
    static UiStarBar* StarBar(int parts, float limit) {
        auto* bar = engine::GameObject::Create("Stars")->AddComponent<UiStarBar>();
        bar->MaxLimit = limit;
        for (int i = 0; i < parts; ++i) {
            engine::GameObject* star = engine::GameObject::Create("Star", &bar->transform());
            auto* part = star->AddComponent<UiStarBarPart>();
            part->fill = star->AddComponent<engine::Image>();
            part->iconOff = engine::GameObject::Create("Off", &star->transform());
            part->iconOn = engine::GameObject::Create("On", &star->transform());
            bar->starParts.emplace_back(part);
        }
        return bar;
    }
    static std::vector<float> Fills(const UiStarBar& bar) {
        std::vector<float> fills;
        for (const auto& part : bar.starParts) fills.push_back(part->fill->fillAmount);
        return fills;
    }
};

using Shares = std::vector<float>;

}  // namespace

TEST_F(UiHelpers, StarsFillOneAfterAnotherAndAResetBarFillsAgain) {
    UiStarBar* bar = StarBar(3, 30.0f);
    bar->Activate(true, 0.0f, 0.0f);
    // With 10 to a star, 15 fills the first, half fills the second and leaves the third empty.
    UiStarBar::UpdateBar(15.0f);
    EXPECT_THAT(Fills(*bar), testing::Pointwise(testing::FloatNear(1e-5f), Shares{1.0f, 0.5f, 0.0f}));
    EXPECT_TRUE(bar->starParts[0]->iconOn->ActiveSelf());
    EXPECT_FALSE(bar->starParts[1]->iconOn->ActiveSelf());
    // By value alone 5 would put the first star at one half. A star that has filled stays at 1,
    // while the half-filled second one drops back to 0.
    UiStarBar::UpdateBar(5.0f);
    EXPECT_THAT(Fills(*bar), testing::Pointwise(testing::FloatNear(1e-5f), Shares{1.0f, 0.0f, 0.0f})) << "a full star keeps still";

    bar->Deactivate(true, 0.0f, 0.0f);
    // Sent while the bar is hidden. It would fill all three stars if it were heard, so the zeros
    // after the next Activate show that it was not, and that the earlier full star was reset.
    UiStarBar::UpdateBar(30.0f);
    bar->Activate(true, 0.0f, 0.0f);
    EXPECT_THAT(Fills(*bar), testing::Pointwise(testing::FloatNear(1e-5f), Shares{0.0f, 0.0f, 0.0f}));
    EXPECT_FALSE(bar->starParts[0]->iconOn->ActiveSelf());
    // Exactly one star's share: the first must count as full and switch its icon on, with nothing
    // spilling into the second.
    UiStarBar::UpdateBar(10.0f);
    EXPECT_THAT(Fills(*bar), testing::Pointwise(testing::FloatNear(1e-5f), Shares{1.0f, 0.0f, 0.0f})) << "the reset star fills again";
    EXPECT_TRUE(bar->starParts[0]->iconOn->ActiveSelf());
}

TEST_F(UiHelpers, AFullBarPulsesItsIconAndPrintsItsAmount) {
    engine::GameObject* object = engine::GameObject::Create("Stack");
    object->AddComponent<engine::RectTransform>();
    auto* bar = object->AddComponent<UiStackBar>();
    bar->fill = object->AddComponent<engine::Image>();
    bar->icon = engine::GameObject::Create("Icon", &object->transform())->AddComponent<engine::RectTransform>();
    bar->useIcon = bar->useIconAnimation = true;
    bar->useText = true;
    bar->stackText = engine::GameObject::Create("Label", &object->transform())->AddComponent<engine::Text>();
    bar->MaxLimit = 10.0f;
    Frame();
    bar->Activate(true, 0.0f, 0.0f);
    // Reaching the limit exactly is enough to count as full.
    UiStackBar::UpdateBar(10.0f);
    EXPECT_FLOAT_EQ(bar->fill->fillAmount, 1.0f);
    EXPECT_TRUE(bar->IconPulsing());
    EXPECT_EQ(bar->stackText->text, "10");
    // Falling below the limit must stop the pulse and also bring the icon back to scale 1, not
    // leave it at whatever size the pulse had reached.
    UiStackBar::UpdateBar(9.0f);
    EXPECT_FALSE(bar->IconPulsing());
    EXPECT_FLOAT_EQ(bar->icon->transform().LocalScale().x, 1.0f);
    // With the ratio shown, the text is the share of the limit with the sign in front: 5 of 10
    // prints %50.
    bar->showRatio = true;
    UiStackBar::UpdateBar(5.0f);
    EXPECT_EQ(bar->stackText->text, "%50");
    bar->Deactivate(true, 0.0f, 0.0f);
    // A listening bar would now print %20.
    UiStackBar::UpdateBar(2.0f);
    EXPECT_EQ(bar->stackText->text, "%50") << "a hidden bar does not listen";
}

TEST_F(UiHelpers, TheUnpagedGridPlacesAllItsChildren) {
    struct Case {
        UiFlexableGrid::FitType fit;
        int columns;
        int children;
        int rows;
        int columnsAfter;
    };
    // Uniform works out its own columns from the child count: 7 children need a 3 by 3 square and
    // 25 need 5 by 5. Fixed columns keep the given 4, so 10 children take 3 rows, the last one
    // partly filled.
    for (const Case c : {Case{UiFlexableGrid::FitType::Uniform, 0, 7, 3, 3},
                         Case{UiFlexableGrid::FitType::FixedColumns, 4, 10, 3, 4},
                         Case{UiFlexableGrid::FitType::Uniform, 0, 25, 5, 5}}) {
        engine::GameObject* object = engine::GameObject::Create("Grid");
        object->AddComponent<engine::RectTransform>()->sizeDelta = {500.0f, 500.0f};
        auto* grid = object->AddComponent<UiFlexableGrid>();
        grid->fitType = c.fit;
        grid->columns = c.columns;
        grid->fitX = grid->fitY = true;
        std::vector<engine::RectTransform*> cells;
        for (int i = 0; i < c.children; ++i) {
            cells.push_back(engine::GameObject::Create("Cell", &object->transform())->AddComponent<engine::RectTransform>());
            // A position far outside the grid, so a child the layout skipped fails the comparison
            // below.
            cells.back()->anchoredPosition = {-999.0f, -999.0f};
        }
        grid->SetLayoutHorizontal();
        EXPECT_EQ(grid->rows, c.rows);
        EXPECT_EQ(grid->columns, c.columnsAfter);
        for (int i = 0; i < c.children; ++i) {
            // Children fill row by row, and y goes negative downwards. With 3 columns, child 5 is
            // in column 2 of row 1, at two cell widths and minus one cell height.
            const glm::vec2 expected{static_cast<float>(i % c.columnsAfter) * grid->cellSize.x,
                                     -static_cast<float>(i / c.columnsAfter) * grid->cellSize.y};
            EXPECT_EQ(cells[static_cast<size_t>(i)]->anchoredPosition, expected) << "child " << i << " of " << c.children;
        }
        engine::DestroyImmediate(object);
    }
}

TEST_F(UiHelpers, TheTypewriterPrintsALineCharacterByCharacterOnGameTime) {
    auto* bar = engine::GameObject::Create("TypeBar")->AddComponent<TwHittingLetter>();
    bar->hitPivot = &engine::GameObject::Create("Hit")->transform();
    auto* paper = engine::GameObject::Create("Paper")->AddComponent<engine::Text>();
    auto* writer = engine::GameObject::Create("TypeWriter")->AddComponent<TypeWriter>();
    writer->paperText = paper;
    writer->movingPart = &engine::GameObject::Create("Carriage")->transform();
    writer->paperParent = &engine::GameObject::Create("Sheet")->transform();
    // Two line breaks in a row make an empty line in the middle, which must be kept as a line of
    // its own.
    writer->book = "ab\n\nc";
    Frame();
    writer->StartWriting();
    EXPECT_EQ(writer->lines, (std::vector<std::string>{"ab", "", "c"}));
    std::vector<std::string> seen;
    for (int i = 0; i < 30 * 6; ++i) {
        Frame();
        // Only changes are recorded, so the list holds the order of the texts and not how many
        // frames each one stayed.
        if (seen.empty() || seen.back() != paper->text) seen.push_back(paper->text);
    }
    // Every line, the empty one and the last included, ends by adding a line break, which is why
    // the final text has one the book lacks.
    EXPECT_EQ(seen, (std::vector<std::string>{"", "a", "ab", "ab\n", "ab\n\n", "ab\n\nc", "ab\n\nc\n"}));
    // Only the letters a, b and c strike; line breaks and the empty line do not.
    EXPECT_EQ(bar->strikes, 3);
    // The paper moves up one line space for each of the three lines.
    EXPECT_NEAR(writer->paperParent->LocalPosition().y, 3.0f * writer->lineSpece, 1e-4f);
    EXPECT_NEAR(writer->movingPart->LocalPosition().x, writer->lineStartPoint, 1e-4f) << "returned";

    engine::Time::SetTimeScale(0.0f);
    writer->book = "xyz";
    // The first run moved through the lines, so the position is set back to start the new book
    // from its first line.
    writer->lineId = 0;
    paper->text.clear();
    writer->StartWriting();
    Seconds(1.0f);
    EXPECT_EQ(paper->text, "") << "game time stands still";
}
