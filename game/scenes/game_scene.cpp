// The level's managers in the order the level start needs them; the game manager comes last so
// the others exist when it sets the site up.
#include "game/scenes/game_scene.h"

#include <cmath>
#include <iterator>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "game/camera_input/camera_brain.h"
#include "game/camera_input/camera_manager.h"
#include "game/camera_input/camera_noise.h"
#include "game/camera_input/fog_manager.h"
#include "game/camera_input/input_manager.h"
#include "game/camera_input/framing_transposer.h"
#include "game/camera_input/virtual_camera.h"
#include "game/feedback/feedback_templates.h"
#include "game/flow/game_manager.h"
#include "game/flow/save_data.h"
#include "game/minions/minion_manager.h"
#include "game/minions/minion_templates.h"
#include "game/scenes/bonus_scene.h"
#include "game/scenes/site_dressing.h"
#include "game/scenes/site_set_up.h"
#include "game/scenes/site_sun.h"
#include "game/site/brick_area.h"
#include "game/site/brick_manager.h"
#include "game/site/building_manager.h"
#include "game/site/carpet_runway.h"
#include "game/site/decoration_templates.h"
#include "game/site/gravity_manager.h"
#include "game/site/platform_manager.h"
#include "game/site/site_decoration.h"
#include "game/site/site_templates.h"
#include "game/site/tuft_mask.h"
#include "game/ui/score_manager.h"

namespace {

// Fills a scene with one playable level, or hands it to the bonus yard when a round is owed and
// can be played. Build installs the site and feedback templates before the helpers instantiate
// from them. Each helper then creates one group of objects and wires its references by hand:
// camera rig, brick pile, crew, decoration. No values pass between the helpers, so what they need
// from outside, such as the minion templates, must be registered before Build runs.
constexpr float kCameraFov = 30.0f;
// Portrait reference screen, for the top-right marker.
constexpr float kReferenceAspect = 1080.0f / 1920.0f;
// Side by side behind the building; a level opens the first BrickAreaAmount of them.
constexpr float kBrickAreaX[] = {0.0f, -14.0f, 14.0f};
// Ties the positions to the number of areas the site templates declare, so changing one without
// the other stops the compile.
static_assert(std::size(kBrickAreaX) == SiteTemplates::kBrickAreas);

// Position and angles are local to the pivot, so turning the pivot swings the camera round the
// site without touching either. The field of view equals the real camera's start value, so a cut
// to this camera begins without a zoom.
VirtualCamera* AddVirtualCamera(const char* name, engine::Transform& pivot, const glm::vec3& localPos,
                                const glm::vec3& localEuler, bool withNoise) {
    engine::GameObject* object = engine::GameObject::Create(name, &pivot);
    object->transform().SetLocalPosition(localPos);
    object->transform().SetLocalEulerAngles(localEuler);
    auto* cam = object->AddComponent<VirtualCamera>();
    cam->lens.FieldOfView = kCameraFov;
    if (withNoise) object->AddComponent<CameraNoise>();
    return cam;
}

// The real camera, four virtual cameras on a turning pivot, and the markers the rig moves.
void AddCameraRig() {
    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetFieldOfView(kCameraFov);
    camera->SetSkyGradient(true);
    cameraObject->AddComponent<CameraBrain>();
    engine::GameObject* topRight = engine::GameObject::Create("TopRight", &cameraObject->transform());
    // At distance 1 the view reaches tan(half the field of view) up from its centre: tan(15°) is
    // about 0.268. Times the aspect 0.5625 that gives 0.151 sideways, so the marker sits at
    // (0.151, 0.268, 1) under the camera. The marker keeps that place on screens of another shape.
    const float halfHeight = std::tan(glm::radians(0.5f * kCameraFov));
    topRight->transform().SetLocalPosition({halfHeight * kReferenceAspect, halfHeight, 1.0f});

    engine::Transform& pivot = engine::GameObject::Create("CamPivot")->transform();
    engine::Transform& target = engine::GameObject::Create("GameplayTarget", &pivot)->transform();
    target.SetLocalPosition({0.0f, 31.9f, -100.1f});
    VirtualCamera* intro = AddVirtualCamera("IntroCam", pivot, {0.0f, 24.0f, -80.0f}, {12.0f, 0.0f, 0.0f}, false);
    // Starts exactly on the target it follows, so the target's position has to be set before this
    // call reads it.
    VirtualCamera* gameplay = AddVirtualCamera("GameplayCam", pivot, target.LocalPosition(), {12.0f, 0.0f, 0.0f}, true);
    gameplay->gameObject().AddComponent<FramingTransposer>()->followTarget = &target;
    VirtualCamera* fail = AddVirtualCamera("FailCam", pivot, {0.0f, 24.0f, -80.0f}, {12.0f, 0.0f, 0.0f}, false);
    VirtualCamera* levelEnd = AddVirtualCamera("LevelEndCam", pivot, {0.0f, 42.88f, -91.35f}, {11.86f, 0.0f, 0.0f}, true);
    engine::Instantiate(FeedbackTemplates::kConfettiParticle, &levelEnd->transform());

    auto* manager = engine::GameObject::Create("CameraManager")->AddComponent<CameraManager>();
    manager->mainCamera = camera;
    // The site dressing takes the first entry as one of the views its props must keep clear, so
    // the intro camera has to stay at the front.
    manager->cameras = {intro, gameplay, fail, levelEnd};
    manager->defaultCamera = CameraType::Intro;
    manager->gameplayCam = gameplay;
    manager->levelEndCam = levelEnd;
    manager->gameplayTarget = &target;
    // With this set, the site dressing checks its props against views fitted to the building at
    // several working heights. Without it, the level's own CamLocalPos and EndPos are used
    // instead.
    manager->fitToSite = true;
    manager->camPivot = &pivot;
    manager->spawnBoundParent = &engine::GameObject::Create("SpawnBoundParent")->transform();
    manager->topRight = &topRight->transform();
    engine::GameObject::Create("FogManager")->AddComponent<FogManager>();
}

void AddBrickPile() {
    auto* bricks = engine::GameObject::Create("BrickManager")->AddComponent<BrickManager>();
    for (float x : kBrickAreaX) {
        engine::GameObject* area = engine::Instantiate(SiteTemplates::kBrickArea, &bricks->transform());
        // A template that yields no object leaves no empty slot: the list gets shorter and later
        // areas move up one index.
        if (!area) continue;
        area->transform().SetLocalPosition({x, 0.0f, 0.0f});
        // The list order is the opening order. A level that opens two areas gets the ones at x = 0
        // and x = -14, and the one at 14 stays for a third.
        bricks->brickAreas.emplace_back(area->GetComponent<BrickArea>());
    }
}

// The roster with the registered minion templates and its two spawn corners, between the pile
// and the building.
void AddCrew() {
    auto* crew = engine::GameObject::Create("MinionManager")->AddComponent<MinionManager>();
    // Takes the names registered at this moment, so the minion templates must be installed before
    // the scene is built. The game scene's registration does that just ahead of Build.
    crew->minionFabs = MinionTemplates::Names(engine::World::Current().Templates());
    // Opposite corners of a ground rectangle 12 wide and 8 deep, in world space. The site dressing
    // keeps props off the box between the first two entries and skips that check when there are
    // fewer than two.
    for (const glm::vec3& corner : {glm::vec3(-6.0f, 0.0f, -22.0f), glm::vec3(6.0f, 0.0f, -14.0f)}) {
        engine::GameObject* spawn = engine::GameObject::Create("SpawnBound", &crew->transform());
        spawn->transform().SetPosition(corner);
        crew->spawnBounds.emplace_back(&spawn->transform());
    }
}

// The carpet machine and the tufts, laid out for the level by the site's set-up.
void AddDecoration() {
    // Must come before the two Instantiate calls, which look the templates up by name. If one of
    // them gives no object, its reference on the decoration stays unset.
    DecorationTemplates::Install();
    auto* decoration = engine::GameObject::Create("SiteDecoration")->AddComponent<SiteDecoration>();
    if (engine::GameObject* machine = engine::Instantiate(DecorationTemplates::kCarpetMachine, &decoration->transform())) {
        decoration->carpet = machine->GetComponent<CarpetRunway>();
    }
    if (engine::GameObject* tufts = engine::Instantiate(DecorationTemplates::kTufts, &decoration->transform())) {
        decoration->tufts = tufts->GetComponent<TuftMask>();
    }
}

// A round owed by a save whose content no longer has bonus models cannot be played: the next
// level starts from its beginning instead, as the round's share is no building's.
bool BonusRoundPlayable(const BonusRounds& bonus) {
    // Asked first, so that a missing model list is neither logged nor written to the save while no
    // round is due.
    if (!SaveData::BonusRoundDue()) return false;
    if (!bonus.models.empty()) return true;
    engine::Log::Error("GameScene: a bonus round is owed but there is no bonus model; the next level plays");
    // Clearing the debt in the save as well keeps the next rebuild from coming through here again.
    SaveData::SetBonusRoundDue(false);
    SaveData::SetCurrentModelRatio(0.0f);
    return false;
}

}  // namespace

// The caller can still choose the level on the returned manager, as the own building does right
// after this returns. A null result means the bonus yard was built and there is no level to set.
LevelManager* GameScene::Build(engine::Scene& scene, const std::vector<LevelManager::LevelAsset>& levels,
                               int repeatIndex, const BonusRounds& bonus) {
    // Decided before anything is created, since the bonus yard takes the place of all the managers
    // below.
    if (BonusRoundPlayable(bonus)) {
        BonusScene::Build(scene, bonus.models);
        return nullptr;
    }
    SiteTemplates::Install();
    FeedbackTemplates::Install();
    auto* levelManager = engine::GameObject::Create("LevelManager")->AddComponent<LevelManager>();
    levelManager->allLevels = levels;
    levelManager->repeatIndex = repeatIndex;
    levelManager->bonusEvery = bonus.every;
    // Only stored at this point: the managers that the set-up works on are created further down.
    levelManager->setUpSite = &SiteSetUp::Run;
    AddCameraRig();
    SiteSun::Add({0.52f, 0.56f, 0.62f, 1.0f});
    AddBrickPile();
    engine::GameObject::Create("BuildingManager")->AddComponent<BuildingManager>()->touchInput =
        InputManager::Readings();
    engine::GameObject::Create("PlatformManager")->AddComponent<PlatformManager>();
    engine::GameObject::Create("GravityManager")->AddComponent<GravityManager>();
    AddCrew();
    engine::Instantiate(SiteTemplates::kGround);
    AddDecoration();
    engine::GameObject::Create("SiteDressing")->AddComponent<SiteDressing>();
    // The level's score starts at 0 with every new game scene.
    engine::GameObject::Create("ScoreManager")->AddComponent<ScoreManager>();
    engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    return levelManager;
}
