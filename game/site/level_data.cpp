// Level queries: voxel count, climb-path choice and the height-to-platform-floor rule.
#include "game/site/level_data.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/random.h"

namespace {

float FlatDistance(const glm::vec3& a, const glm::vec3& b) {
    return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
}

}  // namespace

int LevelData::VoxelCount() const {
    int count = 0;
    for (const VoxelFloor& floor : VoxelFloors) count += static_cast<int>(floor.VoxelDatas.size());
    return count;
}

const LevelData::PathIndex& LevelData::Index() const {
    if (index_.data == ClimbPaths.data() && index_.size == ClimbPaths.size()) return index_;
    index_ = {ClimbPaths.data(), ClimbPaths.size(), {}, {}};
    const auto add = [](std::vector<std::vector<uint32_t>>& lists, int floor, size_t i) {
        if (floor < 0) return;
        if (static_cast<size_t>(floor) >= lists.size()) lists.resize(static_cast<size_t>(floor) + 1);
        lists[static_cast<size_t>(floor)].push_back(static_cast<uint32_t>(i));
    };
    for (size_t i = 0; i < ClimbPaths.size(); ++i) {
        add(index_.byStart, ClimbPaths[i].pathStartEndFloors.x, i);
        add(index_.byEnd, ClimbPaths[i].pathStartEndFloors.y, i);
    }
    return index_;
}

const std::vector<uint32_t>& LevelData::PathIndex::On(const std::vector<std::vector<uint32_t>>& lists, int floor) {
    static const std::vector<uint32_t> none;
    return floor >= 0 && static_cast<size_t>(floor) < lists.size() ? lists[static_cast<size_t>(floor)] : none;
}

const ClimbPath* LevelData::Ranked(int (*pick)(int count)) const {
    std::vector<Candidate>& found = candidates_;
    if (found.empty()) return nullptr;
    const int rank = pick(static_cast<int>(found.size()));
    const auto before = [](const Candidate& a, const Candidate& b) {
        return a.distance < b.distance || (a.distance == b.distance && a.order < b.order);
    };
    // The usual rank is one of the nearest four: keep the nearest rank + 1 in order as they come.
    constexpr int kKept = 4;
    if (rank < kKept) {
        std::array<Candidate, kKept> kept;
        int count = 0;
        for (const Candidate& c : found) {
            if (count > rank && !before(c, kept[static_cast<size_t>(rank)])) continue;
            int i = std::min(count, rank);
            for (; i > 0 && before(c, kept[static_cast<size_t>(i - 1)]); --i) kept[static_cast<size_t>(i)] = kept[static_cast<size_t>(i - 1)];
            kept[static_cast<size_t>(i)] = c;
            count = std::min(count + 1, rank + 1);
        }
        return &ClimbPaths[kept[static_cast<size_t>(rank)].order];
    }
    const auto at = found.begin() + rank;
    std::nth_element(found.begin(), at, found.end(), before);
    return &ClimbPaths[at->order];
}

const ClimbPath* LevelData::GetClimbPathUp(const glm::vec3& minionPos, int platformId,
                                           int endPlatformID) const {
    // One pass: the wanted floor, else the highest floor from 1 up that a path from here reaches,
    // with the paths to the best floor so far.
    std::vector<Candidate>& found = candidates_;
    found.clear();
    int reached = -1;
    for (const uint32_t i : PathIndex::On(Index().byStart, platformId)) {
        const ClimbPath& path = ClimbPaths[i];
        const int end = path.pathStartEndFloors.y;
        if (end != endPlatformID && (end < 1 || end >= endPlatformID)) continue;
        if (end < reached) continue;
        if (end > reached) {
            reached = end;
            found.clear();
        }
        found.push_back({FlatDistance(minionPos, path.StartPosition), i});
    }
    // A rank below 4 and below the count less one (Range leaves out its top).
    const ClimbPath* chosen = Ranked([](int count) { return engine::Random::Range(0, count > 4 ? 4 : count - 1); });
    if (!chosen) return ClimbPaths.empty() ? nullptr : &ClimbPaths.front();
    return chosen;
}

const ClimbPath* LevelData::GetClimbPathDown(const glm::vec3& minionPos, int platformId) const {
    if (platformId == 0) platformId = 1;
    std::vector<Candidate>& found = candidates_;
    found.clear();
    for (const uint32_t i : PathIndex::On(Index().byEnd, platformId)) {
        const ClimbPath& path = ClimbPaths[i];
        if (path.pathStartEndFloors.y == platformId) found.push_back({FlatDistance(minionPos, path.StartPosition), i});
    }
    // A rank below 4 (the nearest for a rank past the count), or below the count less one once
    // there are six.
    const ClimbPath* chosen = Ranked([](int count) {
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
