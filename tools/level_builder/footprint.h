// An axis-aligned area on the ground in world units: the cell edges of the voxels it covers.
#pragma once

#include <algorithm>

#include <glm/glm.hpp>

namespace levelgen {

struct Footprint {
    float x0 = 0.0f, x1 = 0.0f, z0 = 0.0f, z1 = 0.0f;

    // The cells around voxel centre p.
    static Footprint Around(const glm::vec3& p) { return {p.x - 0.5f, p.x + 0.5f, p.z - 0.5f, p.z + 0.5f}; }
    Footprint Union(const Footprint& o) const {
        return {std::min(x0, o.x0), std::max(x1, o.x1), std::min(z0, o.z0), std::max(z1, o.z1)};
    }
    float Width() const { return x1 - x0; }
    float Depth() const { return z1 - z0; }
};

}  // namespace levelgen
