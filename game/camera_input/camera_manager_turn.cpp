// The rig's per-frame step: drag-to-turn, the gameplay camera's vertical damping and the level-end
// orbit.
#include <cmath>

#include "engine/core/math3d.h"
#include "game/camera_input/camera_manager.h"
#include "game/camera_input/input_manager.h"

void CameraManager::Update() {
    // One lookup a frame: without an input manager (logged) no touch is held.
    const bool hasInput = InputManager::Instance() != nullptr;
    const bool touching = hasInput && InputManager::ScreenTouching();
    if (!touching) {
        SetVerticalDamping(kNoTouchVerticalDamping);
        checkRotation = false;
        canRotate = false;
    }
    if (hasInput && InputManager::ScreenTouchDown()) checkRotation = true;
    // Until the finger has moved far enough sideways, a touch is a tap or a vertical drag.
    if (checkRotation && !TurnTestPasses()) return;
    if (touching) {
        SetVerticalDamping(0.0f);
        if (canRotate) TurnPivot(InputManager::DragDeltaCm().x * camRotateSpeed, true);
    } else if (isLevelEndCamRotatable) {
        // Per rendered frame, so the orbit's speed follows the frame rate.
        TurnPivot(kOrbitDegreesPerFrame, false);
    }
}

bool CameraManager::TurnTestPasses() {
    if (std::abs(InputManager::DragTotalCm().x) < kMinTurnDragCm) return false;
    checkRotation = false;
    canRotate = true;
    return true;
}

void CameraManager::TurnPivot(float degrees, bool aboutParentUp) {
    engine::Transform* pivot = camPivot.Get();
    if (!pivot) return;
    const glm::quat turn = engine::AngleAxis(degrees, engine::kUp);
    const glm::quat local = pivot->LocalRotation();
    // On the left the turn is about the parent's up axis, on the right about the pivot's own.
    pivot->SetLocalRotation(aboutParentUp ? turn * local : local * turn);
}

void CameraManager::SetVerticalDamping(float damping) {
    if (FramingTransposer* framing = gamePlayCamTransposer.Get()) framing->yDamping = damping;
}
