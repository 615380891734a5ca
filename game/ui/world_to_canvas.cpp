// Projecting through the camera and dividing by the canvas' scale for that screen.
#include "game/ui/world_to_canvas.h"

#include <cmath>

std::optional<WorldToCanvas::Point> WorldToCanvas::Project(const glm::vec3& world, const engine::Canvas& canvas,
                                                           const engine::Camera& camera, bool clampToEdge) {
    const glm::vec3 screenPoint = camera.WorldToScreenPoint(world);
    // Behind the camera the projection mirrors through its centre, so it is no place to show.
    if (!(screenPoint.z > 0.0f)) return std::nullopt;
    const glm::vec2 screen(static_cast<float>(camera.PixelWidth()), static_cast<float>(camera.PixelHeight()));
    const float perPixel = 1.0f / canvas.ScaleFactor(screen);
    Point point;
    point.position = glm::vec2(screenPoint) * perPixel;
    const glm::vec2 edge = glm::clamp(point.position, glm::vec2(0.0f), screen * perPixel);
    point.onScreen = edge == point.position;
    if (clampToEdge) point.position = edge;
    const float halfHeight = screenPoint.z * std::tan(glm::radians(camera.FieldOfView()) * 0.5f);
    point.scale = 0.5f * screen.y / halfHeight * perPixel;
    return point;
}

std::optional<WorldToCanvas::Point> WorldToCanvas::Project(const glm::vec3& world, const engine::Canvas& canvas,
                                                           bool clampToEdge) {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return std::nullopt;
    return Project(world, canvas, *camera, clampToEdge);
}
