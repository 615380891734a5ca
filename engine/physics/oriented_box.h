// A box in world space with its own axes: a collider's shape after its object's transform.
#pragma once

#include <array>

#include <glm/glm.hpp>

#include "engine/physics/aabb.h"

namespace engine {

class Transform;

struct OrientedBox {
    glm::vec3 center{0.0f};
    // Columns are the box's local x, y and z axes in world space (unit length).
    glm::mat3 axes{1.0f};
    glm::vec3 halfExtents{0.5f};

    // The box of local centre and size under the transform: its rotation and lossy scale.
    static OrientedBox FromTransform(const Transform& transform, const glm::vec3& localCenter,
                                     const glm::vec3& localSize);

    Aabb Bounds() const;
    // Corner i has the sign of bit 0, 1, 2 of i on the x, y, z half extents.
    std::array<glm::vec3, 8> Corners() const;
    // The twelve edges as pairs of corner indices.
    static const std::array<std::array<int, 2>, 12>& Edges();

    // Where a ray of unit direction enters the box within maxDistance. A ray that starts inside
    // does not hit: it would only meet the box's back faces.
    bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                 float& distance, glm::vec3& normal) const;

    // The part [t0, t1] of the segment from a to b (t from 0 to 1) that lies inside the box.
    bool ClipSegment(const glm::vec3& a, const glm::vec3& b, float& t0, float& t1) const;

    // For a point inside: how deep it is below the nearest face, and that face's outward normal.
    bool Penetration(const glm::vec3& point, float& depth, glm::vec3& normal) const;
};

}  // namespace engine
