// Framing: the whole site's width always fits (the view turns about the building); the gameplay view
// shows a window of the height that rises with the floors, the level-end view as much as it can.
#include "tools/level_builder/framing.h"

#include <algorithm>
#include <cmath>

namespace levelgen {

namespace {

constexpr float kMargin = 3.0f;
// The brick pile's lines reach this far to either side of its centre line.
constexpr float kPileClearance = 12.0f;

float HalfTan(float fovDegrees) { return std::tan(glm::radians(0.5f * fovDegrees)); }

// Distance at which a camera with this field of view fits the given width and height.
float FitDistance(float width, float height, float fov) {
    const float v = HalfTan(fov);
    return std::max(0.5f * width / (v * Framing::kAspect), 0.5f * height / v);
}

glm::vec3 CameraAt(float aimHeight, float distance) {
    return {0.0f, aimHeight + distance * std::tan(glm::radians(Framing::kPitch)), -distance};
}

}  // namespace

void Framing::Apply(LevelData& level, const ModelBounds& b) {
    level.BrickDistance = std::max(30.0f, b.halfDepth + kPileClearance);
    level.MinBoundLocalPos = {-b.halfWidth, 0.0f, -b.halfDepth};
    level.MaxBoundLocalPos = {b.halfWidth, 0.0f, b.halfDepth};

    // Turning about the building shows its diagonal, and the pile stands in front of it.
    const float width = 2.0f * std::hypot(b.halfWidth, b.halfDepth) + 2.0f * kMargin;
    const float window = std::clamp(0.5f * b.height + 10.0f, 24.0f, 64.0f);
    const float nearest = level.BrickDistance + 25.0f;
    float fov = kSceneFov;
    float distance = std::max(FitDistance(width, window, fov), nearest);
    if (distance > kMaxDistance) {
        distance = std::max(kMaxDistance, nearest);
        const float needed = std::max(0.5f * width / kAspect, 0.5f * window) / distance;
        fov = glm::degrees(2.0f * std::atan(needed));
    }
    const float startAim = 0.5f * window - 2.0f;
    const float endAim = std::max(startAim, b.height + 4.0f - 0.5f * window);
    level.Fov = fov;
    level.CamLocalPos = CameraAt(startAim, distance);
    level.EndPos = CameraAt(endAim, distance);
    level.AutoZoom = true;

    // The level-end camera keeps the scene's view; fog sets how far back it may go.
    const float fogRoom = distance + 80.0f;
    const float endDistance = std::min(std::max(FitDistance(width, b.height + 10.0f, kSceneFov), nearest), fogRoom);
    const float shown = 2.0f * endDistance * HalfTan(kSceneFov) - 6.0f;
    const float aim = std::max(0.5f * b.height, b.height + 3.0f - 0.5f * shown);
    level.LevelEndCamLocalPos = CameraAt(aim, endDistance);
    level.LevelEndCamLocalRot = {kPitch, 0.0f, 0.0f};
}

}  // namespace levelgen
