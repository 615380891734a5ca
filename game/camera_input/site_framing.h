// Where the gameplay camera sits so the site reads on a phone: the building's whole width, the
// floor being built and the brick pile between the top bar and the card row, at any aspect.
#pragma once

#include <vector>

#include <glm/glm.hpp>

class SiteFraming {
public:
    SiteFraming() = delete;

    struct Input {
        // The model's footprint, centred on the turning pivot, and its full height.
        glm::vec2 footprintHalf{8.0f};
        float buildingHeight = 10.0f;
        // Top of what must show: the working floor with a minion standing on it.
        float workingHeight = 2.0f;
        // Ground things in front of the building (pile, spawn), in the pivot's frame.
        std::vector<glm::vec3> groundPoints;
        float fovDegrees = 30.0f;
        // Width over height.
        float aspect = 9.0f / 16.0f;
        // The free band of the screen, as shares of its height from the bottom.
        float bandBottom = 0.2f;
        float bandTop = 0.83f;
        // Share of the width kept clear at each side.
        float sideMargin = 0.04f;
    };
    struct View {
        // In the pivot's frame, the camera looking along +z.
        glm::vec3 position{0.0f};
        float pitchDegrees = 0.0f;
    };

    // Tall buildings are seen from lower down, so their outline reads against the sky.
    static float PitchFor(const Input& in);
    // The nearest view that holds every point of interest inside the band.
    static View Fit(const Input& in);
    // The points the view must hold: a ring round the footprint at the ground and at the working
    // height (so any turn of the pivot keeps the width), then the ground points.
    static std::vector<glm::vec3> PointsOfInterest(const Input& in);
    // Where a point lands: x from -1 (left) to 1, y from 0 (bottom) to 1; z the depth ahead.
    static glm::vec3 Project(const View& view, const Input& in, const glm::vec3& point);
};
