// A dot is a soft white disc in a dark ring; a hand is the pointing-hand glyph with its
// fingertip on the touch.
#include "game/ui/ui_touch_markers.h"

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "game/camera_input/touch_gesture_hand_controller.h"
#include "game/ui/ui_style.h"

namespace {

// Creates a root object with its own canvas and a TouchGestureController, and gives that
// controller the markers it moves. Build calls Dot and Hand once per marker, and both go through
// Marker for placing. No marker image takes raycasts, so the canvas does not get in the way of the
// touches it shows.
const engine::Color kRing{0.08f, 0.08f, 0.22f, 0.55f};
const engine::Color kDisc{1.0f, 1.0f, 1.0f, 0.75f};

// The pivot is replaced without shifting the position, so anchoredPosition names the pivot point
// itself: the centre of a dot, the fingertip of a hand.
engine::RectTransform* Marker(engine::GameObject& canvas, const char* name, float size, glm::vec2 pivot) {
    auto* rect = UiStyle::Element(canvas, name, {0.5f, 0.5f}, {0.0f, 0.0f}, glm::vec2(size));
    rect->pivot = pivot;
    return rect;
}

engine::RectTransform* Dot(engine::GameObject& canvas) {
    auto* dot = Marker(canvas, "Dot", UiTouchMarkers::kDotSize, glm::vec2(0.5f));
    UiStyle::Rounded(dot->gameObject(), UiTouchMarkers::kDotSize * 0.5f, kRing, false)->softness = 4.0f;
    // The margin of 10 leaves a disc 76 across with radius 38 inside the 96 wide ring, so 10 units
    // of ring show all round.
    UiStyle::Rounded(UiStyle::Filling(dot->gameObject(), "Disc", 10.0f)->gameObject(),
                     UiTouchMarkers::kDotSize * 0.5f - 10.0f, kDisc, false);
    return dot;
}

engine::RectTransform* Hand(engine::GameObject& canvas) {
    // The glyph's fingertip is near its top, a little left of the middle.
    auto* hand = Marker(canvas, "Hand", UiTouchMarkers::kHandSize, {0.42f, 0.97f});
    auto* shadow = UiStyle::Filling(hand->gameObject(), "Shadow");
    shadow->anchoredPosition = {6.0f, -8.0f};
    UiStyle::Icon(shadow->gameObject(), 0xF0A6, kRing);
    UiStyle::Icon(UiStyle::Filling(hand->gameObject(), "Glyph")->gameObject(), 0xF0A6, UiStyle::kWhite);
    hand->gameObject().AddComponent<TouchGestureHandController>();
    return hand;
}

}  // namespace

TouchGestureController* UiTouchMarkers::Build(TouchGestureController::GestureType type) {
    auto* root = engine::GameObject::Create("TouchMarkers");
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->sortOrder = kSortOrder;
    auto* controller = root->AddComponent<TouchGestureController>();
    controller->canvas = canvas;
    controller->gestureType = type;
    for (int i = 0; i < TouchGestureController::kMaxMarkers; ++i) {
        controller->dots.emplace_back(Dot(*root));
        controller->hands.emplace_back(Hand(*root));
    }
    // Both kinds start hidden whatever the type; Build only records the type on the controller.
    for (const auto& marker : controller->dots) marker->gameObject().SetActive(false);
    for (const auto& marker : controller->hands) marker->gameObject().SetActive(false);
    return controller;
}
