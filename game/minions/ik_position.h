// A named IK pose: local positions (and rotations) for the nine targets of a character's IK.
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

enum class IKTransformType {
    Head = 0,
    HandLeft = 1,
    HandRight = 2,
    FootLeft = 3,
    FootRight = 4,
    ElbowLeft = 5,
    ElbowRight = 6,
    KneeLeft = 7,
    KneeRight = 8,
};

struct IkTransformData {
    IKTransformType Type = IKTransformType::Head;
    glm::vec3 Position{0.0f};
    bool UseRotation = false;
    glm::quat Rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

struct IkPosition {
    std::string name;
    std::vector<IkTransformData> data;
};
