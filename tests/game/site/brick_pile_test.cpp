// The brick pile: the level's areas and lines opened, columns of 1 to 3 bricks that slide
// forward as the front one empties, and the line choice.
#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <vector>

#include "game/site/brick_controller.h"
#include "game/site/brick_line.h"
#include "tests/game/site/site_fixture.h"

namespace {

using sitetest::SiteScene;
using sitetest::Tower;

class BrickPile : public SiteScene {
protected:
    // Starts a one-floor model, since these tests look only at the pile. The areas and lines asked
    // for may exceed what the scene has; the distance of 24 comes back as the local z of -24
    // checked below.
    void StartWith(int areas, int lines) {
        auto levelData = Tower(2, 2, 1);
        levelData->BrickAreaAmount = areas;
        levelData->LineAmount = lines;
        levelData->BrickDistance = 24.0f;
        Start(levelData);
    }
    // Indexes all the areas of the scene, not just the opened ones, so a test can also look at an
    // area that must stay closed.
    BrickArea& Area(int i) const { return *bricks->brickAreas[static_cast<size_t>(i)]; }
    BrickLine& Line(int area, int line) const { return *Area(area).brickLines[static_cast<size_t>(line)]; }
    // The local x of each column's bricks, which must all agree, front first.
    static std::vector<int> ColumnPlaces(const BrickLine& line) {
        std::vector<int> places;
        for (const auto& colon : line.brickColons) {
            // A column must hold at least one brick here, because its front brick gives the x that
            // the others are compared with.
            const float x = colon.bricks.front()->transform().LocalPosition().x;
            for (const auto& brick : colon.bricks) EXPECT_FLOAT_EQ(brick->transform().LocalPosition().x, x);
            // Rounded and not cut off, so an x of 2.9999 after a slide still counts as place 3.
            places.push_back(static_cast<int>(std::lround(x)));
        }
        return places;
    }
};

// A full line has ten columns at local x 1 to 10, and the front column stands at 1.
const std::vector<int> kPlaces{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

}  // namespace

TEST_F(BrickPile, OpensTheLevelsAreasAndLinesWithTheSideOnTheLastLine) {
    StartWith(1, 6);
    EXPECT_TRUE(Area(0).gameObject().ActiveSelf());
    EXPECT_FALSE(Area(1).gameObject().ActiveSelf());
    EXPECT_EQ(bricks->openedBrickAreas.size(), 1u);
    EXPECT_FLOAT_EQ(Area(0).brickParent->LocalPosition().z, -24.0f);
    ASSERT_EQ(Area(0).openedBrickLines.size(), 6u);
    for (int j = 0; j < SiteTemplates::kBrickAreaLines; ++j) {
        BrickLine& line = Line(0, j);
        EXPECT_EQ(line.gameObject().ActiveSelf(), j < 6) << j;
        // Lines past the sixth are closed, so only their active flag is checked and not their
        // columns.
        if (j >= 6) continue;
        EXPECT_EQ(line.side->ActiveSelf(), j == 5) << j;
        EXPECT_EQ(ColumnPlaces(line), kPlaces) << j;
        for (const auto& colon : line.brickColons) {
            ASSERT_GE(colon.bricks.size(), 1u);
            ASSERT_LE(colon.bricks.size(), 3u);
            for (size_t i = 0; i < colon.bricks.size(); ++i) {
                const engine::Transform& brick = colon.bricks[i]->transform();
                EXPECT_EQ(brick.Parent(), &line.transform());
                // Bricks stack one unit apart from the ground up: the third brick of a column sits
                // at y 2.
                EXPECT_FLOAT_EQ(brick.LocalPosition().y, static_cast<float>(i));
                EXPECT_FLOAT_EQ(brick.LocalPosition().z, 0.0f);
                EXPECT_EQ(brick.LocalScale(), glm::vec3(1.0f));
            }
        }
    }
}

TEST_F(BrickPile, EmptyingTheFrontColumnSlidesTheRestForwardAndRefillsTheBack) {
    StartWith(1, 1);
    BrickLine& line = Line(0, 0);
    // Held before anything is removed, because the slide moves this brick's column from index 1 to
    // index 0.
    const engine::Ref<BrickController> second = line.brickColons[1].bricks.front();
    const size_t front = line.brickColons[0].bricks.size();
    // Copied in reverse since bricks leave from the top: taken[0] is the first to go and
    // taken.back() is the bottom brick, the last one out.
    std::vector<engine::Ref<BrickController>> taken(line.brickColons[0].bricks.rbegin(),
                                                    line.brickColons[0].bricks.rend());
    // Stops with one brick left. A front of 3 shrinks to 2 and then 1; a front of 1 skips the
    // loop, and the single removal below empties it.
    for (size_t i = 0; i + 1 < front; ++i) {
        line.RemoveLastBrick();
        // The front column shrinks from the top and stays in front.
        EXPECT_EQ(line.brickColons[0].bricks.size(), front - i - 1);
        EXPECT_FALSE(taken[i]->gameObject().ActiveSelf());
    }
    // Taking the last brick drops the front column, moves the others one place forward and builds
    // a new column at the back, so there are ten again.
    line.RemoveLastBrick();
    ASSERT_EQ(line.brickColons.size(), 10u);
    EXPECT_EQ(ColumnPlaces(line), kPlaces);
    EXPECT_EQ(line.brickColons[0].bricks.front(), second);
    // The bricks taken are the first the new column is built from, the last taken first.
    for (size_t c = 0; c + 1 < line.brickColons.size(); ++c) {
        for (const auto& brick : line.brickColons[c].bricks) EXPECT_NE(brick, taken.back());
    }
    const auto& fresh = line.brickColons.back().bricks;
    ASSERT_GE(fresh.size(), 1u);
    EXPECT_LE(fresh.size(), 3u);
    // Reuse runs last in, first out: the bottom brick, put aside last, becomes the bottom of the
    // new column.
    EXPECT_EQ(fresh.front(), taken.back());
    for (const auto& brick : fresh) {
        EXPECT_TRUE(brick->gameObject().ActiveSelf());
        EXPECT_EQ(brick->transform().Parent(), &line.transform());
    }
}

// Every brick on show is on and placed; the line reuses the bricks it took, so however long the
// pile is worked it never holds more than a full line's worth.
TEST_F(BrickPile, ALongWorkedLineShowsOnlyItsColumnsAndReusesItsBricks) {
    StartWith(1, 1);
    BrickLine& line = Line(0, 0);
    // Gathers each distinct brick ever seen in a column. Fresh bricks taken for each refill would
    // make this set grow with the number of takes.
    std::set<const BrickController*> everUsed;
    for (int take = 0; take < 400; ++take) {
        line.RemoveLastBrick();
        for (const auto& colon : line.brickColons) {
            for (const auto& brick : colon.bricks) {
                ASSERT_TRUE(brick->gameObject().ActiveSelf()) << take;
                everUsed.insert(brick.Get());
            }
        }
    }
    EXPECT_EQ(ColumnPlaces(line), kPlaces);
    // Ten columns of at most three bricks make 30.
    EXPECT_LE(everUsed.size(), 30u);
    // Counts the active bricks under the line itself, which would reveal one that left its column
    // but was never switched off. Children without a BrickController are passed over.
    size_t shown = 0;
    for (const engine::Transform* child : line.transform().Children()) {
        if (child->gameObject().GetComponent<BrickController>() && child->gameObject().ActiveSelf()) ++shown;
    }
    size_t inColumns = 0;
    for (const auto& colon : line.brickColons) inColumns += colon.bricks.size();
    EXPECT_EQ(shown, inColumns);
}

// After the pool takes every copy back (a scene change), a brick the line had put aside may be
// handed to someone else; the line must neither show it nor hide it again.
TEST_F(BrickPile, BricksThePoolTookBackAreNotTheLinesAnyMore) {
    StartWith(1, 1);
    BrickLine& line = Line(0, 0);
    const size_t front = line.brickColons[0].bricks.size();
    // Puts all but one of the front column's bricks aside, so the line remembers them when the
    // pool takes everything back.
    for (size_t i = 0; i + 1 < front; ++i) line.RemoveLastBrick();
    ObjectPooler::CallAllPooledObjects(true);
    std::vector<engine::Ref<BrickController>> elsewhere;
    // Forty is more than the 30 bricks a full line can show, so the pool has to hand out well
    // beyond one line's worth.
    for (int i = 0; i < 40; ++i) {
        BrickController* brick = ObjectPooler::GetPooledObject<BrickController>();
        ASSERT_NE(brick, nullptr);
        elsewhere.emplace_back(brick);
    }
    const size_t second = line.brickColons[1].bricks.size();
    // The first removal empties the front column and the others empty the one behind it, so the
    // line refills its back twice. With a second column of 2 that is three removals.
    for (size_t i = 0; i < 1 + second; ++i) line.RemoveLastBrick();
    for (const auto& brick : elsewhere) EXPECT_TRUE(brick->gameObject().ActiveSelf());
    for (const auto& colon : line.brickColons) {
        for (const auto& brick : colon.bricks) {
            // The columns can still refer to bricks that the pool has since taken away; only those
            // under this line are its own to check.
            if (brick->transform().Parent() != &line.transform()) continue;
            EXPECT_TRUE(brick->gameObject().ActiveSelf());
            EXPECT_EQ(std::count(elsewhere.begin(), elsewhere.end(), brick), 0);
        }
    }
}

TEST_F(BrickPile, AMinionIsSentToEveryOpenLineAndNoOther) {
    StartWith(2, 3);
    std::set<const BrickLine*> seen;
    // Many calls from different positions give each line a chance to be picked. Comparing whole
    // sets then catches both an open line that is never chosen and a closed line or null that is.
    for (int i = 0; i < 600; ++i) seen.insert(bricks->GetBrickLine(glm::vec3(static_cast<float>(i))));
    std::set<const BrickLine*> open;
    for (int a = 0; a < 2; ++a) {
        for (int j = 0; j < 3; ++j) open.insert(&Line(a, j));
    }
    EXPECT_EQ(seen, open);
}

TEST_F(BrickPile, MoreLinesThanTheSceneHasAreRefusedByName) {
    // Both amounts go past what the scene has. The pile still opens, held to two areas and
    // kBrickAreaLines lines, and logs an error for each amount.
    StartWith(3, SiteTemplates::kBrickAreaLines + 1);
    EXPECT_EQ(bricks->openedBrickAreas.size(), 2u);
    EXPECT_EQ(Area(0).openedBrickLines.size(), static_cast<size_t>(SiteTemplates::kBrickAreaLines));
    EXPECT_TRUE(logs.ContainsSubstring(engine::LogLevel::Error, "opens 3 brick areas"));
    EXPECT_TRUE(logs.ContainsSubstring(engine::LogLevel::Error, "lines (LineAmount)"));
}

TEST_F(BrickPile, ShrinksAwayAtTheEnd) {
    StartWith(1, 2);
    bricks->CloseBrickAreaVisual();
    Seconds(0.5f);
    // Area 1 was never opened, yet its pivot is shrunk too. ActiveSelf reads the pivot's own flag,
    // so the closed parent does not affect the result.
    EXPECT_TRUE(Area(1).brickPivot->gameObject().ActiveSelf());
    Seconds(0.6f);
    for (int a = 0; a < 2; ++a) EXPECT_FALSE(Area(a).brickPivot->gameObject().ActiveSelf()) << a;
}
