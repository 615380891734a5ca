// The fitted gameplay view: the site's size from the level, the pile from the brick manager, the
// band from the interface's bars; fitted again when the floor or the screen's shape changes.
#include <algorithm>
#include <cmath>

#include "game/camera_input/camera_manager.h"
#include "game/camera_input/fog_manager.h"
#include "game/site/brick_area.h"
#include "game/site/brick_line.h"
#include "game/site/brick_manager.h"
#include "game/site/level_data.h"

namespace {

// How high a line's bricks stack above its base.
constexpr float kPileHeight = 1.5f;
// Ground kept in view before the completed building's front.
constexpr float kCompleteForeground = 4.0f;

}  // namespace

void CameraManager::MeasureSite(const LevelData& level) {
    glm::vec2 half(0.0f);
    float top = 0.0f;
    for (const VoxelFloor& floor : level.VoxelFloors) {
        for (const HVoxel& voxel : floor.VoxelDatas) {
            half = glm::max(half, glm::abs(glm::vec2(voxel.Position.x, voxel.Position.z)) + 0.5f);
            top = std::max(top, voxel.Position.y + 0.5f);
        }
    }
    modelHalf_ = glm::max(half, glm::vec2(1.0f));
    // The scaffolds stand round the model.
    for (const PlatformFloor& floor : level.PlatformFloors) {
        for (const PlatformPartData& part : floor.Parts) {
            half = glm::max(half, glm::abs(glm::vec2(part.Position.x, part.Position.z)) + 0.5f * glm::vec2(part.Scale.x, part.Scale.z));
        }
    }
    siteHalf_ = glm::max(half, glm::vec2(1.0f));
    siteHeight_ = std::max(top, 1.0f);
    workingHeight_ = autoZoom ? 1.0f + kWorkingHeadroom : siteHeight_ + kWorkingHeadroom;
    framedAspect_ = 0.0f;
    framedHeight_ = -1.0f;
}

SiteFraming::Input CameraManager::FramingInput(float aspect) const {
    SiteFraming::Input in;
    in.footprintHalf = siteHalf_;
    in.buildingHeight = siteHeight_;
    in.workingHeight = autoZoom ? workingHeight_ : siteHeight_ + kWorkingHeadroom;
    const VirtualCamera* cam = gameplayCam.Get();
    in.fovDegrees = cam ? cam->lens.FieldOfView : 30.0f;
    in.aspect = aspect;
    // The canvas keeps its width, so the bars take a larger share of a squatter screen.
    const float unitsHigh = kReferenceWidth / aspect;
    in.bandBottom = kCardRowUnits / unitsHigh;
    in.bandTop = 1.0f - kTopBarUnits / unitsHigh;
    // Each open line of the pile, with its bricks stacked on it.
    if (const BrickManager* bricks = BrickManager::Instance()) {
        for (const auto& area : bricks->openedBrickAreas) {
            if (!area) continue;
            for (const auto& line : area->openedBrickLines) {
                if (!line) continue;
                const glm::vec3 at = line->transform().Position();
                in.groundPoints.push_back(at + glm::vec3(0.0f, kPileHeight, 0.0f));
                in.groundPoints.push_back(at - glm::vec3(0.0f, 0.5f, 0.0f));
            }
        }
    }
    return in;
}

void CameraManager::FitToSite() {
    const engine::Camera* camera = mainCamera.Get();
    engine::Transform* target = gameplayTarget.Get();
    VirtualCamera* cam = gameplayCam.Get();
    if (!camera || !target || !cam || camera->PixelHeight() <= 0) return;
    const float aspect = static_cast<float>(camera->PixelWidth()) / static_cast<float>(camera->PixelHeight());
    // The same floor on the same screen keeps its view.
    if (aspect == framedAspect_ && workingHeight_ == framedHeight_) return;
    framedHeight_ = workingHeight_;
    const SiteFraming::View view = SiteFraming::Fit(FramingInput(aspect));
    target->SetLocalPosition(view.position);
    cam->transform().SetLocalEulerAngles({view.pitchDegrees, 0.0f, 0.0f});
    framedAspect_ = aspect;
    FitFog(glm::length(view.position));
}

void CameraManager::FitFog(float distance) {
    // The finale's view is often further back than play's.
    const VirtualCamera* end = levelEndCam.Get();
    distance = std::max(distance, end ? glm::length(end->transform().LocalPosition()) : 0.0f);
    if (FogManager* fog = FogManager::Instance()) fog->FitToView(distance, glm::length(siteHalf_));
}

void CameraManager::FrameFinale() {
    const engine::Camera* camera = mainCamera.Get();
    VirtualCamera* cam = levelEndCam.Get();
    if (!camera || !cam || camera->PixelHeight() <= 0) return;
    SiteFraming::Input in;
    in.footprintHalf = siteHalf_;
    in.buildingHeight = siteHeight_;
    in.workingHeight = siteHeight_ + 1.0f;
    in.fovDegrees = cam->lens.FieldOfView;
    in.aspect = static_cast<float>(camera->PixelWidth()) / static_cast<float>(camera->PixelHeight());
    const float unitsHigh = kReferenceWidth / in.aspect;
    in.bandBottom = kCompleteBottomUnits / unitsHigh;
    in.bandTop = 1.0f - kCompleteTopUnits / unitsHigh;
    // A strip of ground before the front: the crew dancing, the carpet's end.
    const float front = -glm::length(modelHalf_) - kCompleteForeground;
    in.groundPoints = {{-modelHalf_.x, 0.0f, front}, {modelHalf_.x, 0.0f, front}};
    // The brain blends into it from play's view.
    const SiteFraming::View view = SiteFraming::Fit(in);
    cam->transform().SetLocalPosition(view.position);
    cam->transform().SetLocalEulerAngles({view.pitchDegrees, 0.0f, 0.0f});
    FitFog(glm::length(view.position));
}

void CameraManager::LateUpdate() {
    // A turned phone or a resized window: the band and the width change.
    const engine::Camera* camera = mainCamera.Get();
    if (!fitToSite || workingHeight_ <= 0.0f || !camera || camera->PixelHeight() <= 0) return;
    const float aspect = static_cast<float>(camera->PixelWidth()) / static_cast<float>(camera->PixelHeight());
    if (framedAspect_ == 0.0f || std::abs(aspect - framedAspect_) > 1e-3f) FitToSite();
}
