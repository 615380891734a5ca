// Level queries: voxel count, climb-path choice and the height-to-platform-floor rule.
#include "game/site/level_data.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/random.h"

namespace {

float FlatDistance(const glm::vec3& a, const glm::vec3& b) {
    return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
}

constexpr int kAnyFloor = -1;

}  // namespace

int LevelData::VoxelCount() const {
    int count = 0;
    for (const VoxelFloor& floor : VoxelFloors) count += static_cast<int>(floor.VoxelDatas.size());
    return count;
}

const ClimbPath* LevelData::Ranked(const glm::vec3& minionPos, int startFloor, int endFloor,
                                   int (*pick)(int count)) const {
    struct Candidate {
        float distance;
        size_t order;
    };
    std::vector<Candidate> found;
    for (size_t i = 0; i < ClimbPaths.size(); ++i) {
        const ClimbPath& path = ClimbPaths[i];
        if (startFloor != kAnyFloor && path.pathStartEndFloors.x != startFloor) continue;
        if (path.pathStartEndFloors.y != endFloor) continue;
        found.push_back({FlatDistance(minionPos, path.StartPosition), i});
    }
    if (found.empty()) return nullptr;
    const int rank = pick(static_cast<int>(found.size()));
    const auto at = found.begin() + rank;
    std::nth_element(found.begin(), at, found.end(), [](const Candidate& a, const Candidate& b) {
        return a.distance < b.distance || (a.distance == b.distance && a.order < b.order);
    });
    return &ClimbPaths[at->order];
}

const ClimbPath* LevelData::GetClimbPathUp(const glm::vec3& minionPos, int platformId,
                                           int endPlatformID) const {
    // The wanted floor, else the highest floor from 1 up that a path from here reaches.
    std::optional<int> reached;
    for (const ClimbPath& path : ClimbPaths) {
        const int end = path.pathStartEndFloors.y;
        if (path.pathStartEndFloors.x != platformId) continue;
        if (end == endPlatformID || (end >= 1 && end < endPlatformID)) reached = std::max(reached.value_or(end), end);
    }
    // A rank below 4 and below the count less one (Range leaves out its top).
    const ClimbPath* chosen = reached ? Ranked(minionPos, platformId, *reached, [](int count) {
        return engine::Random::Range(0, count > 4 ? 4 : count - 1);
    }) : nullptr;
    if (!chosen) return ClimbPaths.empty() ? nullptr : &ClimbPaths.front();
    return chosen;
}

const ClimbPath* LevelData::GetClimbPathDown(const glm::vec3& minionPos, int platformId) const {
    if (platformId == 0) platformId = 1;
    // A rank below 4 (the nearest for a rank past the count), or below the count less one once
    // there are six.
    const ClimbPath* chosen = Ranked(minionPos, kAnyFloor, platformId, [](int count) {
        const int index = engine::Random::Range(0, count < 6 ? 4 : count - 1);
        return index >= count ? 0 : index;
    });
    if (!chosen) return ClimbPaths.empty() ? nullptr : &ClimbPaths.front();
    return chosen;
}

int LevelData::ConvertToPlatformFloorId(const glm::vec3& position) {
    // In float, with exact halves to the even neighbour (the default rounding mode).
    const float floor = (position.y + 0.49f) * 0.25f;
    return static_cast<int>(std::nearbyint(floor));
}

void LevelData::RecalculateClimbPaths() {
    std::vector<ClimbPath> paths;
    for (const ClimbPath& path : ClimbPaths) {
        for (const glm::vec3& top : path.TempPositions) {
            ClimbPath made;
            made.StartPosition = path.StartPosition;
            made.EndPosition = top;
            made.pathStartEndFloors = {ConvertToPlatformFloorId(path.StartPosition), ConvertToPlatformFloorId(top)};
            paths.push_back(made);
        }
    }
    ClimbPaths = std::move(paths);
}
