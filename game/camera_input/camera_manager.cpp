// Camera switching, the level's framing values, the floor-by-floor rise and the shake.
#include "game/camera_input/camera_manager.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/tweens.h"
#include "game/flow/game_manager.h"
#include "game/site/building_manager.h"
#include "game/framework/wait/wait.h"

// Keeps one virtual camera enabled at a time and lays each level's framing on the camera rig.
// Awake ties the switches to game events and Start turns on the default camera. ApplyLevel stores
// the start and end positions that AutoZoom later moves the target between, so a level has to be
// applied before its floors are reported. The static calls work through the registered manager and
// do nothing without one. Unset scene references are logged and the step that needs them is
// skipped.
engine::Camera* CameraManager::MainCamera() {
    const CameraManager* self = Instance();
    return self ? self->mainCamera.Get() : nullptr;
}

void CameraManager::ChangeCamera(CameraType cam) {
    if (CameraManager* self = Instance()) self->Switch(cam);
}

void CameraManager::OpenPreviousCamera() {
    // Switch records the camera being left as the previous one, so calling this repeatedly goes
    // back and forth between two cameras.
    if (const CameraManager* self = Instance()) ChangeCamera(self->previousCamera);
}

void CameraManager::Switch(CameraType cam) {
    const auto index = static_cast<size_t>(cam);
    // The bounds check also catches types without an entry in the list, which then count as
    // missing.
    VirtualCamera* next = index < cameras.size() ? cameras[index].Get() : nullptr;
    if (!next) {
        // Switching everything off would leave the real camera frozen with no live view.
        engine::Log::Error("CameraManager: no virtual camera for camera type " +
                           std::to_string(index) + "; the live camera stays");
        return;
    }
    // Recorded only after the check above, so a failed switch changes neither value.
    previousCamera = currentCameraType;
    currentCameraType = cam;
    // The others go off before the new one comes on, so two cameras of the list are not enabled
    // together.
    for (const engine::Ref<VirtualCamera>& other : cameras) {
        if (other && other.Get() != next) other->SetEnabled(false);
    }
    next->SetEnabled(true);
    CurrentCamera = next;
    // Null when the camera has no CameraNoise; Shake then does nothing while it is current.
    currentShake = next->gameObject().GetComponent<CameraNoise>();
}

void CameraManager::Shake(float time, float intensity) {
    const CameraManager* self = Instance();
    CameraNoise* noise = self ? self->currentShake.Get() : nullptr;
    if (!noise || !engine::TweenManager::Exists()) return;
    // An earlier fade would go on writing its own falling gain over the new shake, so it is
    // stopped first.
    engine::TweenManager::Current().Kill(kShakeId);
    noise->amplitudeGain = intensity * kShakeGainPerIntensity;
    // A Ref, because the camera may be destroyed before the fade ends.
    const engine::Ref<CameraNoise> target(noise);
    // The shake starts at full strength and fades evenly to 0: halfway through time, half the gain
    // is left.
    engine::Tweens::Float(target, noise->amplitudeGain, 0.0f, time,
                          [target](float gain) {
                              if (CameraNoise* n = target.Get()) n->amplitudeGain = gain;
                          })
        .SetEase(engine::Ease::Linear)
        .SetId(kShakeId);
}

void CameraManager::SetLevelCamSettings(const LevelData& level) { ApplyLevel(level); }

void CameraManager::ApplyLevel(const LevelData& level) {
    gamePlayCamTransposer =
        gameplayCam ? gameplayCam->gameObject().GetComponent<FramingTransposer>() : nullptr;
    if (!gamePlayCamTransposer) Missing("gameplayCam with a FramingTransposer");
    // Set before ApplyGameplayFraming, which reads startLocalPos, and kept for AutoZoom.
    startLocalPos = level.CamLocalPos;
    endLocalPos = level.EndPos;
    autoZoom = level.AutoZoom;
    if (VirtualCamera* cam = levelEndCam.Get()) {
        cam->transform().SetLocalPosition(level.LevelEndCamLocalPos);
        cam->transform().SetLocalEulerAngles(level.LevelEndCamLocalRot);
    } else {
        Missing("levelEndCam");
    }
    if (engine::Camera* camera = mainCamera.Get()) {
        camera->SetBackgroundColor(level.SkyColor);
    } else {
        Missing("mainCamera");
    }
    // Behind the building at the brick pile's distance, shifted sideways with the camera.
    if (engine::Transform* spawn = spawnBoundParent.Get()) {
        // A BrickDistance of 20 and a camera x of 3 put it at (3, 0, -20).
        spawn->SetLocalPosition(level.BrickDistance * glm::vec3(0.0f, 0.0f, -1.0f) +
                                level.CamLocalPos.x * glm::vec3(1.0f, 0.0f, 0.0f));
    } else {
        Missing("spawnBoundParent");
    }
    ApplyGameplayFraming(level);
    MeasureSite(level);
}

void CameraManager::ApplyGameplayFraming(const LevelData& level) {
    // A zero position means the level keeps the target where the scene placed it.
    if (startLocalPos != glm::vec3(0.0f)) {
        if (engine::Transform* target = gameplayTarget.Get()) {
            target->SetLocalPosition(startLocalPos);
        } else {
            Missing("gameplayTarget");
        }
    }
    // Likewise, a zero Fov keeps the lens the camera already has.
    if (level.Fov != 0.0f) {
        if (VirtualCamera* cam = gameplayCam.Get()) {
            cam->lens.FieldOfView = level.Fov;
        } else {
            Missing("gameplayCam");
        }
    }
}

void CameraManager::AutoZoom(int currentFloor, int totalFloor) {
    // A fitted view holds the whole building from the start when the level does not rise.
    if (!autoZoom && !fitToSite) return;
    // Guards the division below, and the clamp to 1..totalFloor, which is undefined when its upper
    // limit is under its lower one.
    if (totalFloor <= 0) {
        engine::Log::Error("CameraManager.AutoZoom: totalFloor must be above 0, got " +
                           std::to_string(totalFloor) + "; the target stays");
        return;
    }
    engine::Transform* target = gameplayTarget.Get();
    if (!target) return Missing("gameplayTarget");
    // A fitted view is framed anew instead of sliding the target. In a rising level, floor 0 of 5
    // counts as deck 1 and floor 4 as deck 5, and floor 5 stays at 5. Without autoZoom the working
    // height is left as it was.
    if (fitToSite) {
        // The deck the crew works on, one voxel high per floor.
        if (autoZoom) workingHeight_ = static_cast<float>(std::clamp(currentFloor + 1, 1, totalFloor)) + kWorkingHeadroom;
        return FitToSite();
    }
    // Both are made floats first, as whole-number division would give 0 until the last floor.
    // Floor 3 of 12 gives 0.25, a quarter of the way from start to end.
    const float t =
        std::clamp(static_cast<float>(currentFloor) / static_cast<float>(totalFloor), 0.0f, 1.0f);
    target->SetLocalPosition(glm::mix(startLocalPos, endLocalPos, t));
}

void CameraManager::SetLevelEndCamRotatable() {
    // The wait may outlast the manager, so the callback holds a Ref and checks it before writing.
    const engine::Ref<CameraManager> self(this);
    Pello::WaitSystem::Wait::JustWait(kOrbitDelaySeconds)->OnComplete([self] {
        if (CameraManager* manager = self.Get()) manager->isLevelEndCamRotatable = true;
    });
}

glm::vec2 CameraManager::ScreenResolution() const {
    const engine::Camera* camera = mainCamera.Get();
    const engine::Transform* corner = topRight.Get();
    if (!camera || !corner) {
        // With both unset, only mainCamera is reported. The caller gets (0, 0) and has to allow
        // for it.
        Missing(camera ? "topRight" : "mainCamera");
        return glm::vec2(0.0f);
    }
    return glm::vec2(camera->WorldToScreenPoint(corner->Position()));
}

void CameraManager::Awake() {
    SceneSingleton<CameraManager>::Awake();
    // A duplicate must not subscribe, or it would answer the same events alongside the registered
    // manager.
    if (Instance() != this) return;
    BuildingManager::OnReframe.Subscribe(this, [this](int floor, int floorCount) { AutoZoom(floor, floorCount); });
    GameManager::OnGameStarted.Subscribe(this, [] { ChangeCamera(CameraType::Gameplay); });
    BuildingManager::OnEndPhaseStart.Subscribe(this, [this] {
        // Framed before the switch, so the end camera goes live with the finale's framing already
        // applied.
        if (fitToSite) FrameFinale();
        ChangeCamera(CameraType::LevelEnd);
    });
    GameManager::OnLevelComplete.Subscribe(this, [this] { SetLevelEndCamRotatable(); });
}

void CameraManager::Start() {
    // A duplicate stays out of the rig the registered manager runs.
    if (Instance() != this) return;
    previousCamera = defaultCamera;
    Switch(defaultCamera);
}

// Only logs, so the caller decides what to skip: ApplyLevel carries on with its other parts, while
// AutoZoom returns.
void CameraManager::Missing(const std::string& field) {
    engine::Log::Error("CameraManager: " + field + " is not set in the scene");
}
