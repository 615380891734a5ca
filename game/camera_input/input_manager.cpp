// The input step: touch readings by screen half, drag vectors and flicks, once per frame.
#include "game/camera_input/input_manager.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/platform/platform.h"

namespace {

// Without a platform (tests of other parts) the reference portrait screen stands in.
glm::vec2 ScreenSize() {
    const engine::Platform* platform = engine::Platform::Current();
    return platform ? glm::vec2(platform->ScreenWidth(), platform->ScreenHeight()) : glm::vec2(1080, 1920);
}

// A cancelled touch counts as lifted, so it is not read as held.
bool Ended(const engine::Touch& t) {
    return t.phase == engine::TouchPhase::Ended || t.phase == engine::TouchPhase::Cancelled;
}

}  // namespace

// The member pointer lets one null check serve the static getters: without an instance they read
// false.
bool InputManager::Read(bool InputManager::*reading) {
    const InputManager* self = Instance();
    return self && self->*reading;
}

glm::vec2 InputManager::ReadVector(glm::vec2 InputManager::*reading) {
    const InputManager* self = Instance();
    return self ? self->*reading : glm::vec2(0.0f);
}

// Centimetres per pixel. Without a usable dpi, 160 gives 2.54 / 160, so 100 pixels come to about
// 1.6 cm.
float InputManager::ScreenToCm() {
    const engine::Platform* platform = engine::Platform::Current();
    const float dpi = platform && platform->Dpi() > 0.0f ? platform->Dpi() : 160.0f;
    return 2.54f / dpi;
}

glm::vec2 InputManager::TouchPosRate() { return TouchPos() / ScreenSize(); }

void InputManager::Start() { ResetTouchReadings(); }

// The order matters: the reset clears last frame's flags, the touches fill them in, and the drag
// total, flick and axes are then worked out from those.
void InputManager::Update() {
    ResetTouchReadings();
    const auto& touches = engine::Input::Touches();
    for (const engine::Touch& touch : touches) ReadTouch(touch);
    if (!touches.empty()) ReadFirstTouch(touches.front());
    if (leftSideTouchDownReading || rightSideTouchDownReading) dragTotalCenterReading = touchPosReading;
    // On the release frame no touch is held, so the total stays at the zero set by the reset.
    if (leftSideTouchingReading || rightSideTouchingReading) dragTotalReading = touchPosReading - dragTotalCenterReading;
    ReadFlick();
    // After the touches: the stick is this frame's drag.
    ReadAxes();
}

// Only the first call clears the down flags; held and lifted readings stay as Update left them.
void InputManager::LateUpdate() {
    // A touch held since before the game started must not read as a fresh tap.
    if (firstFrameDone_) return;
    firstFrameDone_ = true;
    leftSideTouchDownReading = rightSideTouchDownReading = false;
    leftSideTouchDownReadingRegardless = rightSideTouchDownReadingRegardless = false;
}

// The drag's starting point and the flick's state are not cleared here, because they must last
// from frame to frame.
void InputManager::ResetTouchReadings() {
    leftSideTouchDownReading = rightSideTouchDownReading = false;
    leftSideTouchingReading = rightSideTouchingReading = false;
    leftSideTouchUpReading = rightSideTouchUpReading = false;
    leftSideTouchDownReadingRegardless = rightSideTouchDownReadingRegardless = false;
    leftSideTouchingReadingRegardless = rightSideTouchingReadingRegardless = false;
    leftSideTouchUpReadingRegardless = rightSideTouchUpReadingRegardless = false;
    dragDeltaReading = dragTotalReading = touchPosReading = glm::vec2(0.0f);
}

// Flags are combined with |=, so several fingers on one half add up instead of the last one
// winning. A touch exactly on the middle counts as left.
void InputManager::ReadTouch(const engine::Touch& touch) {
    const bool right = touch.position.x / ScreenSize().x > 0.5f;
    const bool down = touch.phase == engine::TouchPhase::Began;
    const bool up = Ended(touch);
    (right ? rightSideTouchDownReadingRegardless : leftSideTouchDownReadingRegardless) |= down;
    (right ? rightSideTouchUpReadingRegardless : leftSideTouchUpReadingRegardless) |= up;
    (right ? rightSideTouchingReadingRegardless : leftSideTouchingReadingRegardless) |= !up;
    // The "Regardless" flags are already set by now; a touch over the interface skips just the
    // plain ones.
    if (overInterface_ && overInterface_(touch.fingerId, touch.position)) return;
    (right ? rightSideTouchDownReading : leftSideTouchDownReading) |= down;
    (right ? rightSideTouchUpReading : leftSideTouchUpReading) |= up;
    (right ? rightSideTouchingReading : leftSideTouchingReading) |= !up;
}

// Runs for the first touch even when it lies over the interface. A touch that has just begun or
// rests leaves the delta at zero.
void InputManager::ReadFirstTouch(const engine::Touch& touch) {
    if (touch.phase == engine::TouchPhase::Moved || Ended(touch)) dragDeltaReading = touch.deltaPosition;
    touchPosReading = touch.position;
}

// Moves from idle to in progress on a plain touch down, then to ended once a flick is found or the
// touch is released. The direction flags are cleared on each call, so a flick reads true for one
// frame.
void InputManager::ReadFlick() {
    upFlickReading = downFlickReading = leftFlickReading = rightFlickReading = false;
    const bool held = leftSideTouchingReading || rightSideTouchingReading;
    // After a flick the same hold cannot give another: the state is freed only when no plain touch
    // is held.
    if (isFlickEnded) {
        if (held) return;
        isFlickInProgress = isFlickEnded = false;
        flickReading = glm::vec2(0.0f);
    }
    if (!isFlickInProgress) {
        if (!(leftSideTouchDownReading || rightSideTouchDownReading)) return;
        isFlickInProgress = true;
        flickReading = glm::vec2(0.0f);
    }
    // Released short of the threshold, the gathered drag is dropped and no flick is reported.
    if (!held) {
        isFlickEnded = true;
        flickReading = glm::vec2(0.0f);
        return;
    }
    flickReading += dragDeltaReading;
    // Vertical is tested first and wins a diagonal: at threshold 100, a drag of (150, 120) is an
    // up flick, not a right one.
    if (std::abs(flickReading.y) > flickThreshold) {
        upFlickReading = flickReading.y > 0;
        downFlickReading = flickReading.y < 0;
        isFlickEnded = true;
    } else if (std::abs(flickReading.x) > flickThreshold) {
        rightFlickReading = flickReading.x > 0;
        leftFlickReading = flickReading.x < 0;
        isFlickEnded = true;
    }
}
