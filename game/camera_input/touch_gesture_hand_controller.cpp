// On real time: markers are for recordings, which go on while the game is paused.
#include "game/camera_input/touch_gesture_hand_controller.h"

#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"

// Plays a marker's press as two chained tweens, down to 0.8 in 0.08 s and back to 1 in 0.16 s,
// with isPressed_ true until the second ends.
void TouchGestureHandController::SetPressed() {
    isPressed_ = true;
    // press_ holds whichever half is running, so this stops either before the scale is reset.
    press_.Kill();
    transform().SetLocalScale(glm::vec3(1.0f));
    const engine::Ref<TouchGestureHandController> self = this;
    const engine::Ref<engine::Transform> hand = &transform();
    press_ = engine::Tweens::Scale(hand, kPressedScale, kDipTime)
                 .SetUnscaled()
                 .OnComplete([self, hand] {
                     if (!self) return;
                     self->press_ = engine::Tweens::Scale(hand, 1.0f, kRiseTime).SetUnscaled().OnComplete([self] {
                         if (self) self->HandStop();
                     });
                 });
}

void TouchGestureHandController::HandStop() { isPressed_ = false; }
