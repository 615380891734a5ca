// Each touch has its marker in the order the touches came; the second hides with one touch.
#include "game/camera_input/touch_gesture_controller.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "game/camera_input/input_manager.h"
#include "game/camera_input/touch_gesture_hand_controller.h"

// Moves on-screen markers with the fingers, pairing marker i of the list that gestureType picks
// with the i-th touch still down. Awake hides that list before Start shows the first hand. From
// then on Update decides when to hide dots and lets Follow gather the touches, switch markers on
// and hand each position to Place, which turns screen pixels into canvas units.
const std::vector<engine::Ref<engine::RectTransform>>& TouchGestureController::ChoosedGestures() const {
    switch (gestureType) {
        case GestureType::Dot: return dots;
        case GestureType::Hand: return hands;
        case GestureType::Both: return bothGesture;
    }
    return dots;
}

void TouchGestureController::Awake() { HideAll(); }

void TouchGestureController::Start() {
    if (gestureType == GestureType::Hand && !hands.empty() && hands.front()) hands.front()->gameObject().SetActive(true);
}

void TouchGestureController::HideAll() {
    for (const auto& marker : ChoosedGestures()) {
        if (marker) marker->gameObject().SetActive(false);
    }
}

void TouchGestureController::Update() {
    switch (gestureType) {
        case GestureType::Dot:
            // Hiding comes before Follow, which shows again in the same frame the dots whose
            // touches go on.
            if (InputManager::ScreenTouchUpRegardless() || !InputManager::ScreenTouchingRegardless()) HideAll();
            Follow(false);
            break;
        case GestureType::Hand: Follow(true); break;
        case GestureType::Both: break;
    }
}

void TouchGestureController::Follow(bool pressOnTouchDown) {
    const auto& markers = ChoosedGestures();
    std::vector<glm::vec2> touches;
    for (const engine::Touch& touch : engine::Input::Touches()) {
        if (touch.phase != engine::TouchPhase::Ended && touch.phase != engine::TouchPhase::Cancelled) {
            touches.push_back(touch.position);
        }
    }
    // Nothing is hidden here, so with no touch left a hand stays where it last was.
    if (touches.empty()) return;
    const bool pressed = pressOnTouchDown && InputManager::ScreenTouchDownRegardless();
    // Three touches with two markers give 2; an empty list gives 0 and skips the loop.
    const size_t shown = std::min({touches.size(), markers.size(), static_cast<size_t>(kMaxMarkers)});
    for (size_t i = 0; i < shown; ++i) {
        engine::RectTransform* marker = markers[i].Get();
        if (!marker) continue;
        marker->gameObject().SetActive(true);
        Place(*marker, touches[i]);
        auto* hand = marker->gameObject().GetComponent<TouchGestureHandController>();
        // One flag serves all the shown markers, so two hands dip together.
        if (pressed && hand) hand->SetPressed();
    }
    // One touch: the second marker goes.
    if (shown == 1 && markers.size() > 1 && markers[1]) markers[1]->gameObject().SetActive(false);
}

void TouchGestureController::Place(engine::RectTransform& marker, glm::vec2 screenPoint) const {
    const engine::Canvas* on = canvas.Get();
    const glm::vec2 screen = on ? on->ScreenSize() : glm::vec2(1080.0f, 1920.0f);
    const float scale = on ? on->ScaleFactor(screen) : 1.0f;
    // At scale 2 on a 1080 by 1920 screen, a touch at (1080, 1920) lands at (270, 480).
    marker.anchoredPosition = (screenPoint - screen * 0.5f) / scale;
}
