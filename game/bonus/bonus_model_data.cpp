// The bounds of a bonus model, for framing its camera and the cannon's aim.
#include "game/bonus/bonus_model_data.h"

#include <limits>

namespace {

void Bounds(const std::vector<HVoxel>& voxels, glm::vec3& lo, glm::vec3& hi) {
    lo = glm::vec3(std::numeric_limits<float>::max());
    hi = glm::vec3(std::numeric_limits<float>::lowest());
    for (const HVoxel& v : voxels) {
        lo = glm::min(lo, v.Position);
        hi = glm::max(hi, v.Position);
    }
    if (voxels.empty()) lo = hi = glm::vec3(0.0f);
}

}  // namespace

glm::vec3 BonusModelData::Centre() const {
    glm::vec3 lo, hi;
    Bounds(voxelDatas, lo, hi);
    return 0.5f * (lo + hi);
}

glm::vec3 BonusModelData::HalfSize() const {
    glm::vec3 lo, hi;
    Bounds(voxelDatas, lo, hi);
    return 0.5f * (hi - lo);
}
