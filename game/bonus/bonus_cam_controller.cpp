// Switching to the spinning close-up and turning the light for the reveal.
#include "game/bonus/bonus_cam_controller.h"

#include "engine/tween/tween_manager.h"
#include "engine/tween/tweens.h"
#include "game/camera_input/camera_manager.h"

// Moves to the level-end camera and keeps its parent turning, and separately turns the light for
// the reveal.
void BonusCamController::OpenUnFinishedBonusCam() {
    CameraManager::ChangeCamera(CameraType::LevelEnd);
    RotateBonusCam();
}

void BonusCamController::RotateBonusCam() {
    if (!bonusCamParent || !engine::TweenManager::Exists()) return;
    // A second call would otherwise leave two endless spins turning the same parent.
    engine::TweenManager::Current().Kill(kSpinId);
    // 360 degrees in 20 seconds is 18 a second; linear easing and a whole turn hide the restart.
    engine::Tweens::RotateBy(bonusCamParent, glm::vec3(0.0f, 360.0f, 0.0f), kTurnSeconds)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Restart)
        .SetId(kSpinId);
}

void BonusCamController::OpenBonusCam() {
    if (light) engine::Tweens::Rotate(light, bonusLightRotation, kLightSeconds);
}
