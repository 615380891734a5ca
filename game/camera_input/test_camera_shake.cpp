// The shake hook: the intensity field only counts when the time field does too.
#include "game/camera_input/test_camera_shake.h"

#include "game/camera_input/camera_manager.h"

void TestCameraShake::CameraShake() {
    CameraManager::Shake(testTime ? time : 0.2f, testTime && testIntensity ? intensity : 1.0f);
}
