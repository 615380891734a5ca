// The button: a tap over it clicks, a drag off or a cancel does not, and switched-off groups,
// its own flag and a button inside it each keep the click from happening.
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "tests/engine/ui/ui_fixture.h"

using engine::InputEvent;

namespace {

// Without a platform the canvas is the reference screen: a pixel is a canvas unit.
constexpr int kScreenHeight = 1920;

// Drives a button with synthetic input and counts the events it raises. The fixture builds a
// canvas with one 300 x 200 image at its centre, makes that image a button and subscribes counters
// to its click, down and up events. Send() queues one input event and runs one frame, and Tap()
// strings three of these together, so an expectation reads the state after the button has seen the
// event. The later tests skip input and ask IsUnder() directly which button a point belongs to.
class ButtonTest : public UiTest {
protected:
    // The base fixture comes first, since the canvas is made on top of it. Input is shared state
    // outside the fixture, so it is reset here and again in TearDown to keep a held finger from
    // reaching another test.
    void SetUp() override {
        UiTest::SetUp();
        engine::Input::Reset();
        root = &MakeCanvas()->gameObject();
        Element<engine::Image>(*root, {0.5f, 0.5f}, {0, 0}, {300, 200}, "Button");
        // The image was just added, so its object is the last child of the root.
        button = root->transform().Children().back()->gameObject().AddComponent<engine::Button>();
        button->onClick.Subscribe([this] { ++clicks; });
        button->onPointerDown.Subscribe([this] { ++downs; });
        button->onPointerUp.Subscribe([this] { ++ups; });
    }
    void TearDown() override {
        engine::Input::Reset();
        UiTest::TearDown();
    }

    // Positions in pixels from the lower left, as touches read; events take them from the top.
    void Send(InputEvent::Kind kind, glm::vec2 at, int64_t finger = 1) {
        // The event's y runs down from the top: a point at y 1300 is sent as 1920 - 1300 = 620.
        // The input has to be set before the frame that reads it.
        engine::Input::BeginFrame({{kind, finger, at.x, kScreenHeight - at.y}}, kScreenHeight);
        runtime.Frame(1.0 / 30.0);
    }
    // A frame with no new events, for what must not happen again or should settle between cases.
    void Idle() {
        engine::Input::BeginFrame({}, kScreenHeight);
        runtime.Frame(1.0 / 30.0);
    }
    // Takes three frames, and the finger is already at its final place one frame before it lifts.
    void Tap(glm::vec2 down, glm::vec2 up) {
        Send(InputEvent::Kind::FingerDown, down);
        Send(InputEvent::Kind::FingerMove, up);
        Send(InputEvent::Kind::FingerUp, up);
    }

    // The button spans 390 to 690 in x and 860 to 1060 in y, so the second point lies 240 above
    // its top edge.
    const glm::vec2 centre{540, 960};
    const glm::vec2 outside{540, 1300};
    engine::GameObject* root = nullptr;
    engine::Button* button = nullptr;
    int clicks = 0, downs = 0, ups = 0;
};

}  // namespace

TEST_F(ButtonTest, TapOverItClicksOnceOnTheLift) {
    Send(InputEvent::Kind::FingerDown, centre);
    EXPECT_TRUE(button->IsPressed());
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(clicks, 0) << "not before the lift";
    // The lift is at (640, 1010), 50 short of both the right and the top edge.
    Send(InputEvent::Kind::FingerUp, centre + glm::vec2(100, 50));
    EXPECT_EQ(clicks, 1) << "moved but still inside";
    EXPECT_EQ(ups, 1);
    EXPECT_FALSE(button->IsPressed());
    Idle();
    EXPECT_EQ(clicks, 1);
}

// The events are written out here with the same flip of y as in Send(). A press and a lift are
// enough for a click, with no move between them.
TEST_F(ButtonTest, MouseActsAsAFinger) {
    engine::Input::BeginFrame({{InputEvent::Kind::MouseDown, 0, centre.x, kScreenHeight - centre.y}}, kScreenHeight);
    runtime.Frame(1.0 / 30.0);
    engine::Input::BeginFrame({{InputEvent::Kind::MouseUp, 0, centre.x, kScreenHeight - centre.y}}, kScreenHeight);
    runtime.Frame(1.0 / 30.0);
    EXPECT_EQ(clicks, 1);
}

// Presses and releases stay paired: a press that began on the button gets its release even when
// the finger lifts elsewhere, and one that began outside gives neither.
TEST_F(ButtonTest, PressesThatDoNotEndOverItDoNotClick) {
    struct Case {
        const char* name;
        glm::vec2 down, up;
        int downs;
    };
    const Case cases[] = {
        {"dragged off before the lift", centre, outside, 1},
        {"began outside, lifted over it", outside, centre, 0},
    };
    for (const Case& c : cases) {
        // The counters belong to the fixture and would otherwise add up over the cases.
        clicks = downs = ups = 0;
        Tap(c.down, c.up);
        EXPECT_EQ(clicks, 0) << c.name;
        EXPECT_EQ(downs, c.downs) << c.name;
        EXPECT_EQ(ups, c.downs) << c.name;
        Idle();
    }
    Send(InputEvent::Kind::FingerDown, centre);
    Send(InputEvent::Kind::FingerCancel, centre);
    EXPECT_EQ(clicks, 0) << "a cancelled touch";
    EXPECT_FALSE(button->IsPressed());
}

// The group sits on the root, above the button, so its flags reach the button from an ancestor.
TEST_F(ButtonTest, SwitchedOffButtonsTakeNoTaps) {
    auto* group = root->AddComponent<engine::CanvasGroup>();
    int refused = 0, anyClicks = 0;
    button->onRefusedTap.Subscribe([&] { ++refused; });
    // OnAnyClick belongs to the class and not to one button, unlike the refusals heard on the line
    // before.
    engine::Button::OnAnyClick.Subscribe(button, [&] { ++anyClicks; });
    struct Case {
        const char* name;
        bool own, groupInteractable, groupBlocks;
        // Only the button's own flag says no to the player; a switched-off panel stays quiet.
        int refused;
    };
    const Case cases[] = {
        {"own flag off", false, true, true, 1},
        {"group not interactable", true, false, true, 0},
        {"group lets touches through", true, true, false, 0},
    };
    for (const Case& c : cases) {
        refused = 0;
        button->interactable = c.own;
        group->interactable = c.groupInteractable;
        group->blocksRaycasts = c.groupBlocks;
        // Whether the group blocks raycasts plays no part in this answer. In the third case the
        // button is interactable, yet the tap does not reach it.
        EXPECT_EQ(button->IsInteractable(), c.own && c.groupInteractable) << c.name;
        Tap(centre, centre);
        // The click counter is not reset in this loop, so it has to stay at zero over the three
        // cases.
        EXPECT_EQ(clicks, 0) << c.name;
        EXPECT_EQ(downs, 0) << c.name;
        EXPECT_EQ(refused, c.refused) << c.name;
        Idle();
    }
    EXPECT_EQ(anyClicks, 0);
    // With the flags back on, the same tap clicks, which shows that the zeros above came from the
    // flags and not from a missed position.
    button->interactable = group->interactable = group->blocksRaycasts = true;
    Tap(centre, centre);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(anyClicks, 1);
}

// A press must not be left hanging when the button goes out of use: the release is still reported,
// so whatever reacted to the press can undo it, but no click follows.
TEST_F(ButtonTest, SwitchedOffWhileHeldItLetsGoWithoutAClick) {
    Send(InputEvent::Kind::FingerDown, centre);
    button->interactable = false;
    Send(InputEvent::Kind::FingerUp, centre);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(ups, 1);

    button->interactable = true;
    Idle();
    Send(InputEvent::Kind::FingerDown, centre);
    // No frame runs after this, so deactivating the object lets go of the press at once.
    button->gameObject().SetActive(false);
    EXPECT_FALSE(button->IsPressed());
    EXPECT_EQ(ups, 2);
}

// A hit on a child counts for the nearest button above it. The icon is first a plain image and
// then gets a button of its own, which takes its area out of the outer one.
TEST_F(ButtonTest, ChildTargetsBelongToTheButtonUnlessTheyAreButtons) {
    auto& self = button->gameObject();
    auto* label = Element<engine::Image>(self, {0.5f, 0.5f}, {0, 0}, {100, 100}, "Icon");
    EXPECT_TRUE(button->IsUnder(centre)) << "its icon is part of it";
    auto* inner = label->gameObject().AddComponent<engine::Button>();
    EXPECT_FALSE(button->IsUnder(centre)) << "the inner button takes it";
    EXPECT_TRUE(inner->IsUnder(centre));
    // 120 from the centre is outside the inner half width of 50 but inside the outer 150.
    EXPECT_TRUE(button->IsUnder(centre + glm::vec2(120, 0)));
}

// A button looks at its own targets before the whole interface's hit test; that first look must
// find every target the hit test would, wherever it lies, and the hit test still decides.
TEST_F(ButtonTest, ItsOwnTargetsAreFoundWhereverTheyLieAndWhatIsOnTopStillWins) {
    auto& self = button->gameObject();
    // At x 790, which is 100 beyond the button's right edge at 690.
    const glm::vec2 right = centre + glm::vec2(250, 0);
    ASSERT_FALSE(button->IsUnder(right)) << "beyond its own rectangle";

    auto* tab = Element<engine::Image>(self, {1.0f, 0.5f}, {100, 0}, {120, 80}, "Tab");
    EXPECT_TRUE(button->IsUnder(right)) << "a child sticking out of it";
    tab->raycastTarget = false;
    EXPECT_FALSE(button->IsUnder(right)) << "a child the hit test ignores";
    tab->raycastTarget = true;
    tab->gameObject().SetActive(false);
    EXPECT_FALSE(button->IsUnder(right)) << "a hidden child";
    tab->gameObject().SetActive(true);

    // Doubling the scale moves the top edge from 100 to 200 above the centre, so a point 150 up is
    // now inside.
    self.transform().SetLocalScale(glm::vec3(2.0f));
    EXPECT_TRUE(button->IsUnder(centre + glm::vec2(0, 150))) << "scaled past its rectangle";
    self.transform().SetLocalScale(glm::vec3(1.0f));

    // This group sits on the button's own object, so a group need not be an ancestor to let
    // touches through.
    auto* group = self.AddComponent<engine::CanvasGroup>();
    group->blocksRaycasts = false;
    EXPECT_FALSE(button->IsUnder(centre)) << "a group letting touches through";
    group->blocksRaycasts = true;
    EXPECT_TRUE(button->IsUnder(centre));

    // Added last under the root, it is drawn above the button. It reaches 500 to each side of the
    // centre and so covers both points.
    Element<engine::Image>(*root, {0.5f, 0.5f}, {0, 0}, {1000, 1000}, "Cover");
    EXPECT_FALSE(button->IsUnder(centre)) << "an element drawn over it";
    EXPECT_FALSE(button->IsUnder(right)) << "an element drawn over its child";
}
