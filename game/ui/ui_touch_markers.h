// Builds the touch markers' own canvas over everything: two dots and two hands, as a recording
// of play shows them; the controller on it shows the kind asked for.
#pragma once

#include "game/camera_input/touch_gesture_controller.h"

class UiTouchMarkers {
public:
    UiTouchMarkers() = delete;

    // Over the lessons and every card.
    static constexpr int kSortOrder = 50;
    static constexpr float kDotSize = 96.0f;
    static constexpr float kHandSize = 170.0f;

    static TouchGestureController* Build(TouchGestureController::GestureType type);
};
