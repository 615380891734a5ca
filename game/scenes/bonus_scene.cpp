// The bonus yard, built in code: model at the origin, cannon in front of it, the player's camera
// behind the cannon and the close-up on a turning parent; the game manager comes last.
#include "game/scenes/bonus_scene.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/math3d.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "game/bonus/bonus_aim_marker.h"
#include "game/bonus/bonus_area_controller.h"
#include "game/bonus/bonus_cam_controller.h"
#include "game/bonus/bonus_manager.h"
#include "game/bonus/bonus_round.h"
#include "game/bonus/bonus_templates.h"
#include "game/camera_input/camera_brain.h"
#include "game/camera_input/camera_manager.h"
#include "game/camera_input/camera_noise.h"
#include "game/camera_input/fog_manager.h"
#include "game/camera_input/virtual_camera.h"
#include "game/feedback/confetti_particle.h"
#include "game/feedback/effect_label.h"
#include "game/feedback/feedback_templates.h"
#include "game/flow/game_manager.h"
#include "game/flow/save_data.h"
#include "game/site/ground_controller.h"
#include "game/scenes/site_sun.h"
#include "game/site/site_templates.h"

namespace {

// Shared by the real camera, both virtual cameras and the confetti's placement, so a change here
// keeps them in step.
constexpr float kCameraFov = 30.0f;
// Negative z is the cameras' side of the model. The firing hint uses the same depth, which keeps
// it above the cannon.
constexpr float kCannonZ = -30.0f;
// Used for both the camera background and the fog; the two must match for the ground to fade out
// without an edge.
const glm::vec4 kSky{0.99f, 0.86f, 0.72f, 1.0f};
const glm::vec4 kGround{0.62f, 0.82f, 0.36f, 1.0f};

// The largest model of the list sets the framing, so every round looks alike.
glm::vec3 LargestHalfSize(const std::vector<BonusModelData>& models) {
    // The starting value is also the minimum, so an empty list or very small models still give a
    // usable frame.
    glm::vec3 half(8.0f);
    // The maximum is taken per axis, so the result can mix models: halves of (10, 5, 6) and (6,
    // 14, 9) give (10.5, 14.5, 9.5) with the margin.
    for (const BonusModelData& model : models) half = glm::max(half, model.HalfSize() + 0.5f);
    return half;
}

// Position and angles are local to the parent, so turning the parent swings the camera around it.
VirtualCamera* AddVirtualCamera(const char* name, engine::Transform& parent, const glm::vec3& at, const glm::vec3& euler) {
    engine::GameObject* object = engine::GameObject::Create(name, &parent);
    object->transform().SetLocalPosition(at);
    object->transform().SetLocalEulerAngles(euler);
    auto* cam = object->AddComponent<VirtualCamera>();
    cam->lens.FieldOfView = kCameraFov;
    return cam;
}

// Looking at the model's middle over the cannon from far enough back that the widest model fits
// a portrait screen; the close-up turns about the model's foot.
void AddCameras(const glm::vec3& half, BonusCamController& bonusCam, BonusManager& bonus) {
    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetFieldOfView(kCameraFov);
    camera->SetBackgroundColor(kSky);
    camera->SetSkyGradient(true);
    cameraObject->AddComponent<CameraBrain>();
    engine::Transform& rig = engine::GameObject::Create("BonusCams")->transform();
    // The distance grows with the width only past a half width of about 23.3: at 20 it stays 100,
    // at 30 it becomes 129.
    const float back = std::max(100.0f, 4.3f * half.x);
    const float look = half.y;
    const float height = look + 7.0f;
    // The camera is always 7 above the point it looks at, so the pitch depends on the distance
    // alone: about 4 degrees down at 100 and 3.1 at 129.
    const float pitch = glm::degrees(std::atan2(height - look, back));
    VirtualCamera* gameplay = AddVirtualCamera("GameplayCam", rig, {0.0f, height, -back}, {pitch, 0.0f, 0.0f});
    engine::Transform& spin = engine::GameObject::Create("BonusCamParent")->transform();
    // The spin parent stays at the origin, so turning it carries this camera around the model. At
    // a distance of 100 the camera sits 90 back, where a 14 degree pitch drops the view by about
    // 22.4, close to the 22 it is raised above the model's middle.
    VirtualCamera* levelEnd = AddVirtualCamera("LevelEndCam", spin, {0.0f, look + 22.0f, -0.9f * back}, {14.0f, 0.0f, 0.0f});
    levelEnd->gameObject().AddComponent<CameraNoise>();
    // Parented to the close-up camera, so the paper keeps its place in the view while that camera
    // turns.
    engine::GameObject* confetti = engine::Instantiate(FeedbackTemplates::kConfettiParticle, &levelEnd->transform());
    if (auto* paper = confetti ? confetti->GetComponent<ConfettiParticle>() : nullptr) {
        confetti->transform().SetLocalPosition(ConfettiParticle::LocalSpot(kCameraFov));
        bonus.confettiParticles = paper->confetti;
    }
    auto* manager = engine::GameObject::Create("CameraManager")->AddComponent<CameraManager>();
    manager->mainCamera = camera;
    // The yard has just two virtual cameras, so the gameplay view fills the first three slots and
    // the close-up takes the last.
    manager->cameras = {gameplay, gameplay, gameplay, levelEnd};
    manager->defaultCamera = CameraType::Gameplay;
    manager->gameplayCam = gameplay;
    manager->levelEndCam = levelEnd;
    // The drag aims the cannon, so it must not turn the view.
    manager->camRotateSpeed = 0.0f;
    bonusCam.bonusCamParent = &spin;
    // The plain melts into the sky as on the site, with no hard horizon.
    auto* fog = engine::GameObject::Create("FogManager")->AddComponent<FogManager>();
    fog->InitSky(kSky);
    // The second value is the half diagonal of the footprint, the farthest a corner reaches from
    // the centre: half sizes of 10.5 and 9.5 give about 14.2.
    fog->FitToView(back, glm::length(glm::vec2(half.x, half.z)));
}

void AddSun(BonusCamController& bonusCam) {
    // The controller gets the light's transform, not a copy of its angles, so it can turn the sun
    // itself.
    bonusCam.light = &SiteSun::Add({0.56f, 0.56f, 0.62f, 1.0f})->transform();
    // For the reveal the sun swings round to light the model's face from low and in front.
    bonusCam.bonusLightRotation = engine::Euler({32.0f, -25.0f, 0.0f});
}

// Each call makes its own white material, since the colours are given to the mesh parts. An unlit
// mesh also casts no shadow, which suits a marker that is not a thing in the yard.
engine::MeshRenderer* AddMesh(engine::Transform& parent, const char* name, engine::MeshBuilder& mesh, bool lit = true) {
    auto material = std::make_shared<engine::Material>(name, engine::Color(1.0f));
    material->SetLit(lit);
    if (!lit) material->SetCastsShadows(false);
    engine::GameObject* object = engine::GameObject::Create(name, &parent);
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    renderer->SetMesh(mesh.Build());
    renderer->SetSharedMaterial(std::move(material));
    return renderer;
}

// A squat wheeled cannon; the barrel pivot turns to the aim and the shoot point is at its mouth.
void AddCannon(BonusAreaController& area) {
    engine::Transform& base = engine::GameObject::Create("Cannon", &area.transform())->transform();
    base.SetLocalPosition({0.0f, 0.0f, kCannonZ});
    engine::MeshBuilder carriage;
    carriage.AddBox({0.0f, 1.3f, 0.0f}, {3.2f, 1.4f, 4.4f}, engine::Color(0.55f, 0.33f, 0.18f, 1.0f), 0.2f);
    // The wheels' centres are as high as their radius, 1.1, so they just touch the base's ground
    // level.
    for (float x : {-1.9f, 1.9f}) {
        for (float z : {-1.4f, 1.4f}) {
            carriage.AddEllipsoid({x, 1.1f, z}, {0.45f, 1.1f, 1.1f}, 8, 14, engine::Color(0.32f, 0.22f, 0.16f, 1.0f));
        }
    }
    AddMesh(base, "Carriage", carriage);
    // The barrel has its own pivot so that aiming leaves the carriage still. The quarter turn
    // below goes on the tube, not on this pivot, which keeps the pivot's z as the firing
    // direction.
    engine::Transform& pivot = engine::GameObject::Create("Barrel", &base)->transform();
    pivot.SetLocalPosition({0.0f, 2.6f, 0.0f});
    engine::MeshBuilder barrel;
    barrel.AddEllipsoid(glm::vec3(0.0f), glm::vec3(1.35f), 10, 16, engine::Color(0.25f, 0.27f, 0.32f, 1.0f));
    barrel.AddCylinder({0.0f, 0.0f, 0.0f}, 4.6f, 1.15f, 0.9f, 18, engine::Color(0.3f, 0.32f, 0.38f, 1.0f));
    barrel.AddCylinder({0.0f, 4.3f, 0.0f}, 0.6f, 1.15f, 1.15f, 18, engine::Color(0.85f, 0.68f, 0.25f, 1.0f));
    engine::MeshRenderer* tube = AddMesh(pivot, "Tube", barrel);
    // The mesh stands along y; laid along the pivot's forward axis.
    tube->transform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    // A child of the pivot, so it follows the aim without further code.
    engine::Transform& mouth = engine::GameObject::Create("ShootPoint", &pivot)->transform();
    mouth.SetLocalPosition({0.0f, 0.0f, 5.0f});
    area.cannon = &pivot;
    area.cannonShootPoint = &mouth;
}

// The aim point, in a frame the round fits to the model, with the cross-hair that shows it.
void AddAim(BonusAreaController& area, const glm::vec3& half) {
    engine::Transform& frame = engine::GameObject::Create("AimArea", &area.transform())->transform();
    // The target lives inside the frame, so moving or scaling the frame to fit a model carries the
    // aim point with it.
    engine::Transform& target = engine::GameObject::Create("Target", &frame)->transform();
    target.SetLocalPosition({0.0f, 0.4f, 0.0f});
    area.followTarget = &target;
    area.FitAim(half);
    // The marker hangs under the area and not under the aim frame, so fitting the frame does not
    // stretch the cross-hair.
    engine::Transform& marker = engine::GameObject::Create("Marker", &area.transform())->transform();
    engine::MeshBuilder cross;
    const engine::Color red(1.0f, 0.25f, 0.3f, 1.0f);
    for (const glm::vec3& at : {glm::vec3(1.4f, 0, 0), glm::vec3(-1.4f, 0, 0), glm::vec3(0, 1.4f, 0), glm::vec3(0, -1.4f, 0)}) {
        // Arms set off along x are long in x and the other two long in y, so all four point at the
        // middle.
        const bool across = at.x != 0.0f;
        cross.AddBox(at, across ? glm::vec3(1.2f, 0.35f, 0.2f) : glm::vec3(0.35f, 1.2f, 0.2f), red);
    }
    cross.AddBox(glm::vec3(0.0f), glm::vec3(0.5f, 0.5f, 0.2f), engine::Color(1.0f));
    auto* follow = marker.gameObject().AddComponent<BonusAimMarker>();
    follow->cross = AddMesh(marker, "Cross", cross, false);
    follow->area = &area;
    engine::GameObject* hint = engine::GameObject::Create("TargetHint", &area.transform());
    hint->transform().SetLocalPosition({0.0f, 8.5f, kCannonZ});
    auto* label = hint->AddComponent<EffectLabel>();
    label->text = "HOLD AND DRAG TO FIRE!";
    label->fontSize = 1.6f;
    area.targetImage = hint;
}

}  // namespace

// Templates are installed first because the confetti and the ground are instantiated from them.
// The manager and the close-up controller come before the cameras, since AddCameras fills in
// fields on both.
void BonusScene::Build(engine::Scene&, const std::vector<BonusModelData>& models) {
    SiteTemplates::Install();
    FeedbackTemplates::Install();
    // Measured once and used for both the cameras and the aim, so the view and the reachable area
    // rest on the same size.
    const glm::vec3 half = LargestHalfSize(models);
    auto* manager = engine::GameObject::Create("BonusManager")->AddComponent<BonusManager>();
    manager->bonusModelFabs = BonusTemplates::Install(models);
    auto* bonusCam = engine::GameObject::Create("BonusCamController")->AddComponent<BonusCamController>();
    AddCameras(half, *bonusCam, *manager);
    AddSun(*bonusCam);
    auto* area = engine::GameObject::Create("BonusArea")->AddComponent<BonusAreaController>();
    // Models are parented to the manager's object, which is left at the origin where the cameras
    // look.
    area->modelParent = &manager->transform();
    area->shootTime = kShootTime;
    area->bulletLimit = BonusManager::kShotsPerRound;
    AddCannon(*area);
    AddAim(*area, half);
    if (engine::GameObject* ground = engine::Instantiate(SiteTemplates::kGround)) {
        if (auto* controller = ground->GetComponent<GroundController>()) controller->Init(kGround);
    }
    // Added after the cameras, cannon and aim are wired up, so they are already in place when the
    // round component comes to life.
    manager->gameObject().AddComponent<BonusRound>();
    engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
}
