// Whether a minion may show in the main camera's picture this frame, so that work done only for
// the look (the rig's pose, the IK pass) can be left out for the crew nobody sees.
#pragma once

#include <glm/glm.hpp>

class CrewView {
public:
    // Room round a minion's feet that still counts as seen: its body, what it carries, its shadow
    // and the camera's move between this test and the draw.
    static constexpr float kMargin = 3.0f;

    // False while no picture is drawn at all (a headless run); true while no camera is enabled,
    // so a scene without one keeps every pose.
    static bool MayShow(const glm::vec3& feet, float height);
};
