// Rotation helpers in our convention: y up, left-handed, Euler degrees applied z, then x, then y.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

inline constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};
inline constexpr glm::vec3 kRight{1.0f, 0.0f, 0.0f};
inline constexpr glm::vec3 kForward{0.0f, 0.0f, 1.0f};

// The rotation of Euler angles in degrees: about z first, then x, then y.
glm::quat Euler(const glm::vec3& degrees);
// Euler degrees of a rotation, each in [0, 360).
glm::vec3 ToEuler(const glm::quat& rotation);
// A rotation of the given degrees about an axis.
glm::quat AngleAxis(float degrees, const glm::vec3& axis);
// The rotation whose forward (+z) is direction and whose up is as close to up as it can be.
glm::quat LookRotation(const glm::vec3& direction, const glm::vec3& up = kUp);

}  // namespace engine
