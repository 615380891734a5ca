// Oriented box maths: bounds, corners, ray entry and point depth.
#include "engine/physics/oriented_box.h"

#include <cmath>
#include <limits>

#include "engine/core/transform.h"

namespace engine {

// Places a turned box from a transform and tests segments, rays and points against it. The tests
// move their input into the box's own axes, where the box spans minus to plus its half extents.
// The transpose serves as the inverse there, so the axes must stay unit length and at right
// angles; scale goes into the half extents alone, made non-negative so that mirrored objects work
// too.
OrientedBox OrientedBox::FromTransform(const Transform& transform, const glm::vec3& localCenter,
                                       const glm::vec3& localSize) {
    OrientedBox box;
    box.center = transform.TransformPoint(localCenter);
    box.axes = glm::mat3_cast(transform.Rotation());
    box.halfExtents = glm::abs(localSize * transform.LossyScale()) * 0.5f;
    return box;
}

Aabb OrientedBox::Bounds() const {
    // Sums how far each axis reaches along the world axes: a unit cube turned 45 degrees about y
    // reaches about 0.707 on x and z.
    const glm::vec3 reach = glm::abs(axes[0]) * halfExtents.x + glm::abs(axes[1]) * halfExtents.y +
                            glm::abs(axes[2]) * halfExtents.z;
    return {center - reach, center + reach};
}

std::array<glm::vec3, 8> OrientedBox::Corners() const {
    std::array<glm::vec3, 8> corners;
    for (int i = 0; i < 8; ++i) {
        // Bits 0, 1 and 2 of the index choose the x, y and z side, so corner 5 is +x, -y, +z.
        // Edges depends on this numbering.
        const glm::vec3 sign((i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? 1.0f : -1.0f);
        corners[static_cast<size_t>(i)] = center + axes * (sign * halfExtents);
    }
    return corners;
}

const std::array<std::array<int, 2>, 12>& OrientedBox::Edges() {
    static const std::array<std::array<int, 2>, 12> edges = [] {
        std::array<std::array<int, 2>, 12> e;
        size_t n = 0;
        for (int i = 0; i < 8; ++i) {
            for (int bit = 1; bit < 8; bit <<= 1) {
                // An edge joins two corners that differ in one bit. Starting only from the corner
                // with the bit clear lists each edge once, 8 x 3 / 2 = 12.
                if (!(i & bit)) e[n++] = {i, i | bit};
            }
        }
        return e;
    }();
    return edges;
}

// Cuts the segment by one pair of faces at a time, with t as a fraction from a to b. For local x
// from -3 to 1 and a half extent of 1, the part inside runs from 0.5 to 1.
bool OrientedBox::ClipSegment(const glm::vec3& a, const glm::vec3& b, float& t0, float& t1) const {
    const glm::mat3 toLocal = glm::transpose(axes);
    const glm::vec3 o = toLocal * (a - center);
    const glm::vec3 d = toLocal * (b - a);
    t0 = 0.0f;
    t1 = 1.0f;
    for (int i = 0; i < 3; ++i) {
        if (std::abs(d[i]) < 1e-12f) {
            if (std::abs(o[i]) > halfExtents[i]) return false;
            continue;
        }
        float near = (-halfExtents[i] - o[i]) / d[i];
        float far = (halfExtents[i] - o[i]) / d[i];
        if (near > far) std::swap(near, far);
        t0 = std::max(t0, near);
        t1 = std::min(t1, far);
        if (t0 > t1) return false;
    }
    return true;
}

bool OrientedBox::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                          float& distance, glm::vec3& normal) const {
    const glm::mat3 toLocal = glm::transpose(axes);
    const glm::vec3 o = toLocal * (origin - center);
    const glm::vec3 d = toLocal * direction;
    float enter = -std::numeric_limits<float>::infinity();
    float exit = std::numeric_limits<float>::infinity();
    int enterAxis = -1;
    for (int i = 0; i < 3; ++i) {
        if (std::abs(d[i]) < 1e-12f) {
            if (std::abs(o[i]) > halfExtents[i]) return false;
            continue;
        }
        float near = (-halfExtents[i] - o[i]) / d[i];
        float far = (halfExtents[i] - o[i]) / d[i];
        if (near > far) std::swap(near, far);
        if (near > enter) {
            enter = near;
            enterAxis = i;
        }
        exit = std::min(exit, far);
        if (enter > exit) return false;
    }
    // An origin inside the box gives a negative entry and counts as a miss; the contact finder
    // then falls back on Penetration. A zero direction leaves no entry axis.
    if (enterAxis < 0 || enter < 0.0f || enter > maxDistance) return false;
    distance = enter;
    // The face entered looks against the ray, so moving along +x gives the -x normal.
    normal = axes[enterAxis] * (d[enterAxis] > 0.0f ? -1.0f : 1.0f);
    return true;
}

bool OrientedBox::Penetration(const glm::vec3& point, float& depth, glm::vec3& normal) const {
    const glm::vec3 p = glm::transpose(axes) * (point - center);
    int axis = -1;
    for (int i = 0; i < 3; ++i) {
        const float inside = halfExtents[i] - std::abs(p[i]);
        if (inside < 0.0f) return false;
        // Keeps the nearest face: with half extents of 1, the local point (0.2, 0.9, 0) leaves
        // through +y at depth 0.1. The axis test comes first because depth holds nothing usable
        // until then.
        if (axis < 0 || inside < depth) {
            depth = inside;
            axis = i;
        }
    }
    normal = axes[axis] * (p[axis] >= 0.0f ? 1.0f : -1.0f);
    return true;
}

}  // namespace engine
