// The hand marker's press: pressed, it dips and comes back up, then stops being pressed.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/tween/tween.h"

class TouchGestureHandController : public engine::Behaviour {
public:
    static constexpr float kPressedScale = 0.8f;
    static constexpr float kDipTime = 0.08f;
    static constexpr float kRiseTime = 0.16f;

    bool IsPressed() const { return isPressed_; }
    // Sets the press, which plays its dip; a press while one plays starts it again.
    void SetPressed();
    // The end of the press, called when the dip has come back up.
    void HandStop();

private:
    bool isPressed_ = false;
    engine::Tween press_;
};
