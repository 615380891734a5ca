// The interface hit test: topmost target first, pass-through rules, scaled elements, sort order.
#include "engine/input/touch.h"
#include "engine/platform/headless_platform.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_raycaster.h"
#include "tests/engine/ui/ui_fixture.h"

using engine::Image;
using engine::UiRaycaster;

namespace {

// A 540 x 960 screen shows the reference canvas at half size: screen = canvas / 2.
constexpr glm::vec2 kScreen{540, 960};

// There is no flip, as canvas and screen y run the same way here: canvas (640, 960) becomes (320,
// 480).
glm::vec2 Px(float canvasX, float canvasY) {
    return {canvasX * 0.5f, canvasY * 0.5f};
}

}  // namespace

TEST_F(UiTest, TopmostTargetWinsAndNonTargetsLetTouchesThrough) {
    auto& root = MakeCanvas()->gameObject();
    // The canvas centre is (540, 960), so Back covers x 240 to 840 and y 660 to 1260. Front covers
    // x 540 to 740 and Label x 340 to 540, both over Back because they come later among the
    // siblings.
    auto* back = Element<Image>(root, {0.5f, 0.5f}, {0, 0}, {600, 600}, "Back");
    auto* front = Element<Image>(root, {0.5f, 0.5f}, {100, 0}, {200, 200}, "Front");
    auto* label = Element<engine::Text>(root, {0.5f, 0.5f}, {-100, 0}, {200, 200}, "Label");
    label->raycastTarget = false;

    EXPECT_EQ(UiRaycaster::Raycast(Px(640, 960), kScreen).graphic, front);
    EXPECT_EQ(UiRaycaster::Raycast(Px(440, 960), kScreen).graphic, back) << "the label is not a target";
    // 1240 is above Front's top at 1060 but still under Back's at 1260; the next point, at 1300,
    // is past both and gives a null graphic.
    EXPECT_EQ(UiRaycaster::Raycast(Px(540, 1240), kScreen).graphic, back);
    EXPECT_EQ(UiRaycaster::Raycast(Px(540, 1300), kScreen).graphic, nullptr);
    EXPECT_EQ(UiRaycaster::Raycast(Px(100, 100), kScreen).graphic, nullptr);

    // Two ways to take a target out: switching off the component here, and deactivating the whole
    // object below. Front stays off for the last check, so nothing is left to hit.
    front->SetEnabled(false);
    EXPECT_EQ(UiRaycaster::Raycast(Px(640, 960), kScreen).graphic, back);
    back->gameObject().SetActive(false);
    EXPECT_EQ(UiRaycaster::Raycast(Px(640, 960), kScreen).graphic, nullptr);
}

TEST_F(UiTest, GroupsDecideBlockingAndInteraction) {
    auto& root = MakeCanvas()->gameObject();
    auto* group = Element<engine::CanvasGroup>(root, {0.5f, 0.5f}, {0, 0}, {400, 400}, "Group");
    auto* button = Element<Image>(group->gameObject(), {0.5f, 0.5f}, {0, 0}, {200, 200}, "Button");
    const glm::vec2 at = Px(540, 960);

    group->alpha = 0.0f;  // invisible still blocks
    EXPECT_EQ(UiRaycaster::Raycast(at, kScreen).graphic, button);
    EXPECT_TRUE(UiRaycaster::Raycast(at, kScreen).interactable);
    // A group that is not interactable still catches the touch: the button is returned, with the
    // flag telling the caller not to act on it.
    group->interactable = false;
    EXPECT_EQ(UiRaycaster::Raycast(at, kScreen).graphic, button);
    EXPECT_FALSE(UiRaycaster::Raycast(at, kScreen).interactable);
    // The setting on the group reaches the button beneath it, and the touch finds nothing at all.
    // Alpha is still 0 and interactable still false here, as the changes add up.
    group->blocksRaycasts = false;
    EXPECT_EQ(UiRaycaster::Raycast(at, kScreen).graphic, nullptr);
}

TEST_F(UiTest, ScaledAndLaterCanvasesAreHitWhereTheyShow) {
    auto& back = MakeCanvas()->gameObject();
    engine::Canvas* frontCanvas = MakeCanvas();
    // Both canvases cover the same screen, so the order between Low and Pop is decided by these
    // numbers.
    frontCanvas->sortOrder = 2;
    back.GetComponent<engine::Canvas>()->sortOrder = 1;
    auto* low = Element<Image>(back, {0.5f, 0.5f}, {0, 0}, {1000, 1000}, "Low");
    auto* pop = Element<Image>(frontCanvas->gameObject(), {0.5f, 0.5f}, {0, 0}, {100, 100}, "Pop");

    // 90 units right of the centre: beyond Pop's half width of 50, but within 100 once it is
    // doubled.
    const glm::vec2 outside = Px(540 + 90, 960);
    EXPECT_EQ(UiRaycaster::Raycast(Px(540, 960), kScreen).graphic, pop) << "the higher sort order is on top";
    EXPECT_EQ(UiRaycaster::Raycast(outside, kScreen).graphic, low);
    pop->transform().SetLocalScale({2, 2, 1});  // a punch tween grows it about its pivot
    EXPECT_EQ(UiRaycaster::Raycast(outside, kScreen).graphic, pop);
    // Turned by 45 degrees, the square of half side 100 reaches about 141 along x, so 130 is now
    // inside. The point (90, 90) goes the other way: it lies about 127 along the turned axis, past
    // the side at 100, and falls through to Low.
    pop->transform().SetLocalEulerAngles({0, 0, 45});
    EXPECT_EQ(UiRaycaster::Raycast(Px(540 + 130, 960), kScreen).graphic, pop) << "the turned square's corner";
    EXPECT_EQ(UiRaycaster::Raycast(Px(540 + 90, 960 + 90), kScreen).graphic, low);
}

TEST_F(UiTest, OverInterfaceTestUsesThePlatformScreen) {
    engine::HeadlessPlatform platform(540, 960, 400);
    // IsOverInterface takes no screen size, so a current platform has to be set before it is
    // asked.
    engine::Platform::SetCurrent(&platform);
    auto& root = MakeCanvas()->gameObject();
    Element<Image>(root, {0.5f, 1.0f}, {0, -100}, {400, 200}, "TopBar");
    EXPECT_TRUE(UiRaycaster::IsOverInterface(0, Px(540, 1820)));
    EXPECT_FALSE(UiRaycaster::IsOverInterface(engine::kMouseFingerId, Px(540, 900)));
    // The platform is a local object, so the global pointer is cleared before it goes out of
    // scope. The last check then runs with no platform and the canvas off, and must give a plain
    // false.
    engine::Platform::SetCurrent(nullptr);
    root.SetActive(false);
    EXPECT_FALSE(UiRaycaster::IsOverInterface(0, Px(540, 1820)));
}

// The over-interface question stops at the first target it finds; it must agree with the full
// hit test everywhere: children out of their parent's rectangle, pass-through groups, hidden and
// disabled targets, scaled elements, a second canvas and a canvas switched off.
TEST_F(UiTest, OverInterfaceAgreesWithTheFullHitTest) {
    engine::HeadlessPlatform platform(540, 960, 400);
    engine::Platform::SetCurrent(&platform);
    auto& root = MakeCanvas()->gameObject();
    auto* panel = Element<engine::RectTransform>(root, {0.5f, 0.5f}, {0, 0}, {200, 200}, "Panel");
    // Panel covers x 440 to 640 and has no graphic of its own; this child is centred at 840,
    // wholly outside it. A search that skipped children by their parent's rectangle would miss it.
    Element<Image>(panel->gameObject(), {0.5f, 0.5f}, {300, 0}, {100, 100}, "SticksOut");
    auto* through = Element<engine::CanvasGroup>(root, {0.5f, 0.0f}, {0, 200}, {600, 200}, "Through");
    through->blocksRaycasts = false;
    Element<Image>(through->gameObject(), {0.5f, 0.5f}, {0, 0}, {600, 200}, "UnderThrough");
    Element<Image>(root, {0.0f, 1.0f}, {150, -150}, {200, 200}, "Hidden")->gameObject().SetActive(false);
    Element<Image>(root, {1.0f, 1.0f}, {-150, -150}, {200, 200}, "Off")->SetEnabled(false);
    // Scaled from 100 to 300 units wide, so a point 130 from its middle is hit only if the scale
    // is taken into account.
    Element<Image>(root, {0.5f, 1.0f}, {0, -150}, {100, 100}, "Grown")->transform().SetLocalScale({3, 3, 1});
    engine::Canvas* second = MakeCanvas();
    second->sortOrder = 3;
    Element<Image>(second->gameObject(), {0.0f, 0.0f}, {150, 150}, {200, 200}, "Corner");
    engine::Canvas* dark = MakeCanvas();
    Element<Image>(dark->gameObject(), {1.0f, 0.0f}, {-150, 150}, {200, 200}, "Dark");
    dark->gameObject().SetActive(false);

    // Walks 25 columns by 33 rows, both screen edges included. kScreen must equal the platform's
    // 540 by 960, or the two calls would be answering for different screens.
    const auto agree = [&](const char* when) {
        for (float x = 0; x <= 1080; x += 45) {
            for (float y = 0; y <= 1920; y += 60) {
                const glm::vec2 at = Px(x, y);
                EXPECT_EQ(UiRaycaster::IsOverInterface(0, at), UiRaycaster::Raycast(at, kScreen).graphic != nullptr)
                    << when << " at " << x << ", " << y;
            }
        }
    };
    agree("as built");
    // Agreement alone would also hold if both tests were wrong in the same way, so known answers
    // are pinned at chosen points.
    EXPECT_TRUE(UiRaycaster::IsOverInterface(0, Px(540 + 300, 960))) << "the child out of its panel";
    EXPECT_TRUE(UiRaycaster::IsOverInterface(0, Px(540 + 130, 1920 - 150))) << "the grown element's edge";
    EXPECT_FALSE(UiRaycaster::IsOverInterface(0, Px(540, 200))) << "under a pass-through group";
    EXPECT_FALSE(UiRaycaster::IsOverInterface(0, Px(150, 1920 - 150))) << "hidden";
    EXPECT_FALSE(UiRaycaster::IsOverInterface(0, Px(1080 - 150, 1920 - 150))) << "disabled";
    EXPECT_FALSE(UiRaycaster::IsOverInterface(0, Px(1080 - 150, 150))) << "on a canvas switched off";
    // Both switches are flipped after many queries, so an answer kept from the first pass would
    // show up in the second.
    through->blocksRaycasts = true;
    dark->gameObject().SetActive(true);
    agree("the group blocking, the last canvas on");
    // The same two points gave false above; the group and the canvas are all that changed.
    EXPECT_TRUE(UiRaycaster::IsOverInterface(0, Px(540, 200)));
    EXPECT_TRUE(UiRaycaster::IsOverInterface(0, Px(1080 - 150, 150)));
    engine::Platform::SetCurrent(nullptr);
}
