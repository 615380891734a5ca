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

std::vector<const ClimbPath*> LevelData::Ranked(const glm::vec3& minionPos, int startFloor,
                                                int endFloor) const {
    std::vector<const ClimbPath*> found;
    for (const ClimbPath& path : ClimbPaths) {
        if (startFloor != kAnyFloor && path.pathStartEndFloors.x != startFloor) continue;
        if (path.pathStartEndFloors.y != endFloor) continue;
        found.push_back(&path);
    }
    // Stable, so paths at the same distance keep their order in the level.
    std::stable_sort(found.begin(), found.end(), [&](const ClimbPath* a, const ClimbPath* b) {
        return FlatDistance(minionPos, a->StartPosition) < FlatDistance(minionPos, b->StartPosition);
    });
    return found;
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
    const std::vector<const ClimbPath*> candidates =
        reached ? Ranked(minionPos, platformId, *reached) : std::vector<const ClimbPath*>{};
    if (candidates.empty()) return ClimbPaths.empty() ? nullptr : &ClimbPaths.front();
    const int count = static_cast<int>(candidates.size());
    const int m = count > 4 ? 4 : count - 1;
    return candidates[static_cast<size_t>(engine::Random::Range(0, m))];
}

const ClimbPath* LevelData::GetClimbPathDown(const glm::vec3& minionPos, int platformId) const {
    if (platformId == 0) platformId = 1;
    const std::vector<const ClimbPath*> candidates = Ranked(minionPos, kAnyFloor, platformId);
    if (candidates.empty()) return ClimbPaths.empty() ? nullptr : &ClimbPaths.front();
    const int count = static_cast<int>(candidates.size());
    const int m = count < 6 ? 4 : count - 1;
    int index = engine::Random::Range(0, m);
    if (index >= count) index = 0;
    return candidates[static_cast<size_t>(index)];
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
