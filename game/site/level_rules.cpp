// The content rules a level must keep for the building, platforms and climbing to work.
#include <string>

#include "game/site/level_file.h"

namespace {

std::string At(const char* list, size_t index) { return std::string(list) + "[" + std::to_string(index) + "]"; }

std::string CheckVoxels(const LevelData& level) {
    for (size_t f = 0; f < level.VoxelFloors.size(); ++f) {
        const auto& voxels = level.VoxelFloors[f].VoxelDatas;
        if (voxels.empty()) return At("VoxelFloors", f) + ".VoxelDatas: a voxel floor needs at least one voxel";
        const int band = LevelData::PlatformFloorOf(static_cast<int>(f));
        for (size_t v = 0; v < voxels.size(); ++v) {
            const std::string field = At("VoxelFloors", f) + "." + At("VoxelDatas", v);
            const int id = voxels[v].MaterialID;
            if (id < 0 || id >= static_cast<int>(level.Colors.size())) {
                return field + ".MaterialID: " + std::to_string(id) + " is not below the palette size " +
                       std::to_string(level.Colors.size());
            }
            // Platform floor k spans the heights from its deck up to the next deck.
            const float y = voxels[v].Position.y;
            const int deck = LevelData::kFloorsPerPlatform * band;
            if (y < static_cast<float>(deck) || y >= static_cast<float>(deck + LevelData::kFloorsPerPlatform)) {
                return field + ".Position: height " + std::to_string(y) + " is outside platform floor " +
                       std::to_string(band) + " (heights " + std::to_string(deck) + " to " +
                       std::to_string(deck + LevelData::kFloorsPerPlatform) + ")";
            }
        }
    }
    return {};
}

std::string CheckPlatformsAndPaths(const LevelData& level) {
    if (level.ClimbPaths.empty()) return "ClimbPaths: a level needs at least one climb path";
    const int topFloor = level.VoxelFloors.empty() ? 0 : LevelData::PlatformFloorOf(static_cast<int>(level.VoxelFloors.size() - 1));
    if (static_cast<int>(level.PlatformFloors.size()) < topFloor) {
        return "PlatformFloors: the voxels reach platform floor " + std::to_string(topFloor) + " but only " +
               std::to_string(level.PlatformFloors.size()) + " platforms are given";
    }
    for (int k = 1; k <= topFloor; ++k) {
        bool reached = false;
        for (const ClimbPath& path : level.ClimbPaths) reached |= path.pathStartEndFloors.y == k;
        if (!reached) return "ClimbPaths: no climb path ends on platform floor " + std::to_string(k);
    }
    return {};
}

}  // namespace

std::string LevelFile::Check(const LevelData& level) {
    if (level.Colors.empty()) return "Colors: a level needs a palette";
    if (level.VoxelFloors.empty()) return "VoxelFloors: a level needs at least one voxel floor";
    if (std::string fault = CheckVoxels(level); !fault.empty()) return fault;
    if (level.LineAmount < 1) return "LineAmount: must be at least 1";
    if (level.BrickAreaAmount < 1) return "BrickAreaAmount: must be at least 1";
    return CheckPlatformsAndPaths(level);
}
