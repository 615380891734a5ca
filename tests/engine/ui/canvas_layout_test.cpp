// Canvas scaling to screens of other shapes, anchor arithmetic, and the layout walk.
#include <cmath>
#include <map>
#include <optional>
#include <string>

#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_walker.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_screen_rect.h"
#include "tests/engine/ui/ui_fixture.h"

using engine::RectTransform;
using engine::UiRect;

namespace {

// Compares laid-out rectangles with corners worked out by hand, to a thousandth of a unit. The
// first tests take the arithmetic alone: the canvas scale for a screen, then one RectTransform
// inside a given parent. The next ones build small trees and collect what WalkCanvas visits into a
// map by object name, then check positions, scales and group values on the copied nodes.
// ScreenRectOf is held against that walk, and the last tests follow which canvases count as roots
// and in what order.
void ExpectRect(const UiRect& r, glm::vec2 min, glm::vec2 max) {
    EXPECT_NEAR(r.min.x, min.x, 1e-3f);
    EXPECT_NEAR(r.min.y, min.y, 1e-3f);
    EXPECT_NEAR(r.max.x, max.x, 1e-3f);
    EXPECT_NEAR(r.max.y, max.y, 1e-3f);
}

}  // namespace

// The two candidates are screen width / 1080 and screen height / 1920, and match blends their
// logarithms. For 1080 x 2400 they are 1 and 1.25, so halfway gives the square root of 1.25, about
// 1.118, and not the plain mean of 1.125. A screen of no size has no usable ratio and falls back
// to 1.
TEST_F(UiTest, CanvasScalesByWidthHeightOrTheirGeometricBlend) {
    struct Case {
        glm::vec2 screen;
        float match;
        float scale;
    };
    const Case cases[] = {
        {{1080, 1920}, 0.0f, 1.0f},
        {{540, 960}, 0.5f, 0.5f},
        {{1080, 2400}, 0.0f, 1.0f},                 // a tall phone keeps the width
        {{1080, 2400}, 1.0f, 1.25f},                // or the height
        {{1080, 2400}, 0.5f, std::sqrt(1.25f)},     // or meets halfway in log space
        {{1536, 2048}, 0.0f, 1536.0f / 1080.0f},    // a tablet
        {{1536, 2048}, 1.0f, 2048.0f / 1920.0f},
        {{1080, 1920}, 7.0f, 1.0f},                 // match is clamped
        {{0, 0}, 0.5f, 1.0f},                       // a minimised window
    };
    engine::Canvas* canvas = MakeCanvas();
    for (const Case& c : cases) {
        canvas->matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas->ScaleFactor(c.screen), c.scale, 1e-4f) << c.screen.x << "x" << c.screen.y << " match " << c.match;
    }
    canvas->matchWidthOrHeight = 0.0f;
    // The size is the screen divided by the scale. With the width kept, the scale is 1 and the
    // extra height becomes extra canvas: 2400 units in place of 1920.
    const glm::vec2 size = canvas->Size({1080, 2400});
    EXPECT_NEAR(size.x, 1080.0f, 1e-3f);
    EXPECT_NEAR(size.y, 2400.0f, 1e-3f);
}

// The anchors pick points in the parent, the size is their span plus sizeDelta, and the pivot is
// the point of the element placed at the anchor plus the position. Stretched: a span of 400 x 800
// less 20 x 40 gives 380 x 760 about (300, 600), so from (110, 220) to (490, 980).
TEST_F(UiTest, RectTransformPlacesByAnchorsPivotPositionAndSize) {
    const UiRect parent{{100, 200}, {500, 1000}};  // 400 x 800
    struct Case {
        const char* what;
        glm::vec2 anchorMin, anchorMax, pivot, position, size;
        glm::vec2 min, max;
    };
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {250, 575}, {350, 625}},
        {"top-left corner, pivot there", {0, 1}, {0, 1}, {0, 1}, {10, -20}, {100, 50}, {110, 930}, {210, 980}},
        {"top-right, pivot centred", {1, 1}, {1, 1}, {0.5f, 0.5f}, {-60, -40}, {100, 50}, {390, 935}, {490, 985}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {110, 220}, {490, 980}},
        {"bottom strip, fixed height", {0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {0, 120}, {100, 230}, {500, 350}},
    };
    for (const Case& c : cases) {
        // It belongs to no object, so RectIn works from these fields and the parent rectangle
        // alone.
        RectTransform rt;
        rt.anchorMin = c.anchorMin;
        rt.anchorMax = c.anchorMax;
        rt.pivot = c.pivot;
        rt.anchoredPosition = c.position;
        rt.sizeDelta = c.size;
        SCOPED_TRACE(c.what);
        ExpectRect(rt.RectIn(parent), c.min, c.max);
    }
}

TEST_F(UiTest, WalkScalesAboutThePivotAndMultipliesGroupsDownTheTree) {
    // Match 0 keeps the width, so the 540 x 960 screen used below gives a canvas scale of 540 /
    // 1080 = 0.5.
    engine::Canvas* canvas = MakeCanvas(0.0f);
    auto& root = canvas->gameObject();
    auto* panel = Element<engine::CanvasGroup>(root, {0.5f, 0.5f}, {0, 0}, {400, 400}, "Panel");
    panel->alpha = 0.5f;
    panel->interactable = false;
    panel->transform().SetLocalScale({2, 2, 1});
    // Anchored to the panel's lower-left corner, away from the panel's pivot, so the panel's scale
    // has to move this element as well as enlarge it.
    auto* inner = Element<engine::CanvasGroup>(panel->gameObject(), {0, 0}, {0, 0}, {100, 100}, "Inner");
    inner->alpha = 0.5f;
    auto* hidden = Element<engine::Image>(panel->gameObject(), {1, 1}, {0, 0}, {10, 10}, "Hidden");
    hidden->gameObject().SetActive(false);

    std::map<std::string, engine::UiNode> nodes;
    // Nodes are copied into the map, to be read after the walk is over. The names serve as keys
    // and have to differ, or one node would overwrite another.
    engine::WalkCanvas(*canvas, {540, 960}, [&](const engine::UiNode& n) { nodes[n.object->Name()] = n; });
    // The canvas object itself is visited too, next to Panel and Inner.
    ASSERT_EQ(nodes.size(), 3u) << "the inactive element is left out";

    // Half scale on a 540 px screen; the panel doubles about its centre (540, 960 canvas units).
    const auto& p = nodes["Panel"];
    // The canvas scale of 0.5 times the panel's own 2 gives one pixel per unit, so its 400 units
    // reach 200 pixels to each side of the centre at (270, 480).
    EXPECT_NEAR(p.pixelScale, 1.0f, 1e-5f);
    const glm::vec2 corner = p.ToScreen(p.rect.min);
    EXPECT_NEAR(corner.x, 270.0f - 200.0f, 1e-3f);
    EXPECT_NEAR(corner.y, 480.0f - 200.0f, 1e-3f);
    // The inner box sits on the panel's lower-left corner and is scaled with it.
    const auto& i = nodes["Inner"];
    const glm::vec2 innerTop = i.ToScreen(i.rect.max);
    EXPECT_NEAR(innerTop.x, 70.0f + 100.0f, 1e-3f);
    EXPECT_NEAR(innerTop.y, 280.0f + 100.0f, 1e-3f);
    // Alpha multiplies down the tree, 0.5 x 0.5. Being interactable needs the consent of the
    // groups above: Inner leaves its own flag alone and is still switched off by Panel.
    EXPECT_NEAR(i.alpha, 0.25f, 1e-6f);
    EXPECT_FALSE(i.interactable);
    EXPECT_TRUE(i.blocksRaycasts);
    // ToLocal undoes ToScreen, so a screen point can be tested against the unscaled rectangle.
    EXPECT_NEAR(glm::distance(i.ToLocal(innerTop), i.rect.max), 0.0f, 1e-3f);
}

// One element is laid out down its own chain; it must land where the walk of the whole tree puts
// it, through scales, a turn, stretched anchors and a nested canvas.
TEST_F(UiTest, AnElementsScreenRectIsWhereTheWholeWalkPutsIt) {
    // Match 0.5 blends width and height for the canvas scale.
    engine::Canvas* canvas = MakeCanvas(0.5f);
    auto& root = canvas->gameObject();
    auto* panel = Element<engine::CanvasGroup>(root, {0.3f, 0.7f}, {20, -40}, {400, 300}, "Panel");
    panel->transform().SetLocalScale({1.5f, 0.8f, 1});
    auto* turned = Element<engine::Image>(panel->gameObject(), {1, 0}, {-30, 25}, {120, 60}, "Turned");
    turned->transform().SetLocalEulerAngles({0, 0, 30});
    auto* stretched = Element<engine::Image>(turned->gameObject(), {0.5f, 0.5f}, {0, 0}, {0, 0}, "Stretched");
    auto* rect = stretched->gameObject().GetComponent<RectTransform>();
    // The anchors span 0.8 of the turned element's 120 x 60, which is 96 x 48. The negative
    // sizeDelta takes that down to 88 x 44.
    rect->anchorMin = {0.1f, 0.2f};
    rect->anchorMax = {0.9f, 1.0f};
    rect->sizeDelta = {-8, -4};
    // A canvas below another element is laid out as part of the outer one, so the walk from the
    // root has to pass through it to reach InNested.
    auto* nested = engine::GameObject::Create("Nested", &panel->transform());
    nested->AddComponent<engine::Canvas>();
    auto* inNested = Element<engine::Image>(*nested, {0, 1}, {15, -15}, {30, 30}, "InNested");
    inNested->transform().SetLocalScale({0.5f, 0.5f, 1});

    std::map<std::string, engine::UiNode> nodes;
    // ScreenRectOf is given no screen, so the walk has to use the canvas's own size for the two to
    // be comparable.
    engine::WalkCanvas(*canvas, canvas->ScreenSize(), [&](const engine::UiNode& n) { nodes[n.object->Name()] = n; });
    for (const char* name : {"Panel", "Turned", "Stretched", "Nested", "InNested"}) {
        SCOPED_TRACE(name);
        // Using at() makes a name the walk did not visit fail, where operator[] would quietly add
        // an empty node.
        const engine::UiNode& n = nodes.at(name);
        // The expected box is taken over two opposite corners. For the turned elements that
        // differs from the box around four corners, and ScreenRectOf has to agree with the former.
        // Sorting by min and max is needed because a turn can swap which corner is lower.
        const glm::vec2 a = n.ToScreen(n.rect.min), b = n.ToScreen(n.rect.max);
        const std::optional<UiRect> found = engine::ScreenRectOf(*n.object);
        ASSERT_TRUE(found.has_value());
        ExpectRect(*found, glm::min(a, b), glm::max(a, b));
    }
    // The root canvas has no parent rectangle to be placed in and covers the screen.
    const std::optional<UiRect> whole = engine::ScreenRectOf(root);
    ASSERT_TRUE(whole.has_value());
    ExpectRect(*whole, {0, 0}, canvas->ScreenSize());
    stretched->gameObject().SetActive(false);
    EXPECT_FALSE(engine::ScreenRectOf(stretched->gameObject()).has_value()) << "not shown";
}

TEST_F(UiTest, NestedCanvasesDrawWithTheirRootInSortOrder) {
    engine::Canvas* back = MakeCanvas();
    engine::Canvas* front = MakeCanvas();
    front->sortOrder = 5;
    back->sortOrder = 1;
    // Its parent is the front canvas, so it must not appear in the list of roots as a third entry.
    auto* nested = engine::GameObject::Create("Nested", &front->transform());
    nested->AddComponent<engine::Canvas>();
    const auto roots = engine::Canvas::RootCanvases();
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_EQ(roots[0], back);
    EXPECT_EQ(roots[1], front);
}

// The three canvases keep the same sort order, so their places in the list come from when they
// were switched on.
TEST_F(UiTest, RootCanvasesFollowEnablingDisablingAndDestroying) {
    auto* first = engine::GameObject::Create("First")->AddComponent<engine::Canvas>();
    auto* second = engine::GameObject::Create("Second")->AddComponent<engine::Canvas>();
    auto* third = engine::GameObject::Create("Third")->AddComponent<engine::Canvas>();
    using List = std::vector<engine::Canvas*>;
    EXPECT_EQ(engine::Canvas::RootCanvases(), (List{first, second, third}));
    // Two ways out of the list: deactivating the whole object, or disabling the canvas component
    // alone.
    first->gameObject().SetActive(false);
    second->SetEnabled(false);
    EXPECT_EQ(engine::Canvas::RootCanvases(), (List{third}));
    // Back again, in the order they came back, behind the ones that stayed.
    second->SetEnabled(true);
    first->gameObject().SetActive(true);
    EXPECT_EQ(engine::Canvas::RootCanvases(), (List{third, second, first}));
    // The destroyed canvas has to leave the list at once, or the list would hold a dangling
    // pointer.
    engine::DestroyImmediate(&third->gameObject());
    EXPECT_EQ(engine::Canvas::RootCanvases(), (List{second, first}));
}
