// The camera rig of the game scene: which virtual camera is live, the level's framing,
// drag-to-turn, the level-end orbit and the shake.
#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "game/camera_input/camera_noise.h"
#include "game/camera_input/camera_type.h"
#include "game/camera_input/framing_transposer.h"
#include "game/camera_input/site_framing.h"
#include "game/camera_input/virtual_camera.h"
#include "game/flow/scene_singleton.h"

class LevelData;

class CameraManager : public SceneSingleton<CameraManager> {
public:
    static constexpr const char* kShakeId = "CameraShake";
    static constexpr float kNoTouchVerticalDamping = 2.5f;
    static constexpr float kMinTurnDragCm = 0.1f;
    static constexpr float kOrbitDegreesPerFrame = 0.2f;
    static constexpr float kOrbitDelaySeconds = 1.0f;
    static constexpr float kShakeGainPerIntensity = 0.2f;

    // Set in the scene.
    engine::Ref<engine::Camera> mainCamera;
    // Indexed by CameraType.
    std::vector<engine::Ref<VirtualCamera>> cameras;
    CameraType defaultCamera = CameraType::Intro;
    engine::Ref<VirtualCamera> gameplayCam;
    engine::Ref<VirtualCamera> levelEndCam;
    engine::Ref<engine::Transform> gameplayTarget;
    engine::Ref<engine::Transform> camPivot;
    engine::Ref<engine::Transform> spawnBoundParent;
    engine::Ref<engine::Transform> topRight;
    // Degrees of turn per centimetre of sideways drag.
    float camRotateSpeed = 5.0f;
    // The gameplay view fitted to the site and the screen (SiteFraming) instead of the level's
    // two framing points: set by the game scene.
    bool fitToSite = false;
    // The interface's top bar and card row, in canvas units of a 1080 wide screen.
    static constexpr float kTopBarUnits = 345.0f;
    static constexpr float kCardRowUnits = 420.0f;
    static constexpr float kReferenceWidth = 1080.0f;
    // The level-complete screen's card above and its gains and button below, in the same units.
    static constexpr float kCompleteTopUnits = 540.0f;
    static constexpr float kCompleteBottomUnits = 500.0f;
    // Above the working floor's deck: a minion standing on it, and a little sky.
    static constexpr float kWorkingHeadroom = 3.0f;

    // Run-time state.
    CameraType currentCameraType = CameraType::Intro;
    CameraType previousCamera = CameraType::Intro;
    engine::Ref<VirtualCamera> CurrentCamera;
    engine::Ref<CameraNoise> currentShake;
    engine::Ref<FramingTransposer> gamePlayCamTransposer;
    glm::vec3 startLocalPos{0.0f};
    glm::vec3 endLocalPos{0.0f};
    bool autoZoom = false;
    bool isLevelEndCamRotatable = false;
    bool checkRotation = false;
    bool canRotate = false;

    // The real camera, or null (logged when there is no camera manager).
    static engine::Camera* MainCamera();
    // Makes the virtual camera of that type the only enabled one.
    static void ChangeCamera(CameraType cam);
    static void OpenPreviousCamera();
    // Gain intensity x 0.2 on the live camera's noise, falling linearly to 0 over time seconds.
    static void Shake(float time, float intensity);

    // The framing values of the level in play.
    void SetLevelCamSettings(const LevelData& level);
    // Raises the gameplay target with the building: currentFloor of totalFloor voxel floors.
    void AutoZoom(int currentFloor, int totalFloor);
    // The finished building starts to turn one second (of the wait service) from now.
    void SetLevelEndCamRotatable();
    // Screen position of the top-right marker, which the interface takes as the screen size.
    glm::vec2 ScreenResolution() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

    // What the fitted view must hold now, on a screen of this aspect (width over height).
    SiteFraming::Input FramingInput(float aspect) const;

private:
    void FitToSite();
    // The level-end view: the whole building and its scaffolds, between the level-complete card
    // and its buttons, from the finale on, so the view holds still under the confetti.
    void FrameFinale();
    void FitFog(float distance);
    void MeasureSite(const LevelData& level);
    void ApplyLevel(const LevelData& level);
    void ApplyGameplayFraming(const LevelData& level);
    bool TurnTestPasses();
    void TurnPivot(float degrees, bool aboutParentUp);
    void SetVerticalDamping(float damping);
    void Switch(CameraType cam);
    static void Missing(const std::string& field);

    // The level's footprint half-size (with its scaffolds) and height, for the fitted view.
    glm::vec2 siteHalf_{8.0f};
    // The model's own footprint: the scaffolds are gone once the level is complete.
    glm::vec2 modelHalf_{8.0f};
    float siteHeight_ = 10.0f;
    float workingHeight_ = 0.0f;
    float framedAspect_ = 0.0f;
    float framedHeight_ = -1.0f;
};
