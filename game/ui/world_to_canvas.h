// Where a world point shows on a canvas, seen through a camera: for labels that rise from the site.
#pragma once

#include <optional>

#include <glm/glm.hpp>

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

class WorldToCanvas {
public:
    WorldToCanvas() = delete;

    struct Point {
        // Canvas units from the canvas' lower-left corner.
        glm::vec2 position{0.0f};
        // Canvas units that one world unit spans there, across the line of sight.
        float scale = 0.0f;
        // Whether the point lies on the canvas, so clamping to the edge leaves it where it is.
        bool onScreen = false;
    };

    // The canvas is taken to fill the camera's screen. None when the point is not in front of the
    // camera. With clampToEdge, points off screen land on the canvas edge.
    static std::optional<Point> Project(const glm::vec3& world, const engine::Canvas& canvas,
                                        const engine::Camera& camera, bool clampToEdge = true);
    // Through the main camera; none without one.
    static std::optional<Point> Project(const glm::vec3& world, const engine::Canvas& canvas,
                                        bool clampToEdge = true);
};
