// The content rules a level must keep for the building, platforms, brick pile and climbing to work.
#include <algorithm>
#include <cmath>
#include <string>

#include "game/economy/asset_json.h"
#include "game/site/building_manager.h"
#include "game/site/level_file.h"
#include "game/site/level_json.h"
#include "game/site/site_templates.h"

namespace {

// The camera's field of view in degrees; the shipped levels use 30 to 48, 0 keeps the scene's.
constexpr float kLeastFov = 10.0f;
constexpr float kMostFov = 90.0f;
// How far behind the building the brick pile stands; shipped 30 to 35.5, the widest model is 61 wide.
constexpr float kLeastBrickDistance = 10.0f;
constexpr float kMostBrickDistance = 200.0f;

// Builds one step of a field path, so At("VoxelFloors", 2) gives "VoxelFloors[2]".
std::string At(const char* list, size_t index) { return std::string(list) + "[" + std::to_string(index) + "]"; }

// An empty string means the value passes, as it does for the rules below; otherwise the field's
// name is put before the reason.
std::string Range(const std::string& field, double value, double lo, double hi) {
    const std::string why = AssetJson::OutOfRange(value, lo, hi);
    return why.empty() ? why : field + ": " + why;
}

// The band is the platform floor that the voxel's own floor belongs to, worked out once per floor
// by CheckVoxels. The material is an index into the palette, so with 8 colours only 0 to 7 pass.
std::string CheckVoxel(const LevelData& level, const HVoxel& voxel, int band, const std::string& field) {
    const int id = voxel.MaterialID;
    if (id < 0 || id >= static_cast<int>(level.Colors.size())) {
        return field + ".MaterialID: " + std::to_string(id) + " is not below the palette size " +
               std::to_string(level.Colors.size());
    }
    // Platform floor k spans the heights from its deck up to the next deck.
    const float y = voxel.Position.y;
    const int deck = LevelData::kFloorsPerPlatform * band;
    // The lower bound is included and the upper is not, so a height on the next deck belongs to
    // the next band. If kFloorsPerPlatform were 10, band 2 would take heights from 20 up to but
    // not including 30.
    if (y < static_cast<float>(deck) || y >= static_cast<float>(deck + LevelData::kFloorsPerPlatform)) {
        return field + ".Position: height " + std::to_string(y) + " is outside platform floor " +
               std::to_string(band) + " (heights " + std::to_string(deck) + " to " +
               std::to_string(deck + LevelData::kFloorsPerPlatform) + ")";
    }
    return {};
}

// Stops at the first fault and returns its full path, such as
// "VoxelFloors[3].VoxelDatas[12].MaterialID", followed by the reason.
std::string CheckVoxels(const LevelData& level) {
    for (size_t f = 0; f < level.VoxelFloors.size(); ++f) {
        const auto& voxels = level.VoxelFloors[f].VoxelDatas;
        // Refusing empty floors here also means CheckVolume, which runs next, has at least one
        // voxel to measure.
        if (voxels.empty()) return At("VoxelFloors", f) + ".VoxelDatas: a voxel floor needs at least one voxel";
        const int band = LevelData::PlatformFloorOf(static_cast<int>(f));
        for (size_t v = 0; v < voxels.size(); ++v) {
            const std::string field = At("VoxelFloors", f) + "." + At("VoxelDatas", v);
            if (std::string fault = CheckVoxel(level, voxels[v], band, field); !fault.empty()) return fault;
        }
    }
    return {};
}

// The building draws the model through one grid of a cell per voxel, as large as the model spans.
std::string CheckVolume(const LevelData& level) {
    // The bounds start inside out, lowest at plus infinity and highest at minus infinity, so the
    // first voxel replaces both.
    glm::dvec3 lo(INFINITY);
    glm::dvec3 hi(-INFINITY);
    for (const VoxelFloor& floor : level.VoxelFloors) {
        for (const HVoxel& voxel : floor.VoxelDatas) {
            lo = glm::min(lo, glm::dvec3(voxel.Position));
            hi = glm::max(hi, glm::dvec3(voxel.Position));
        }
    }
    // Positions mark cells, not edges, so the span needs one more: voxels from 0 to 9 take up 10
    // cells. Rounding first keeps a small float error from adding a fraction of a cell.
    const glm::dvec3 size = glm::round(hi - lo) + 1.0;
    // The product is taken in doubles because it can outgrow a 32-bit integer: 8193 cells along
    // each axis make about 5.5e11.
    const double cells = size.x * size.y * size.z;
    const auto most = static_cast<double>(BuildingManager::kMaxVolumeCells);
    if (cells <= most) return {};
    char text[160];
    // The write is bounded by the buffer, so a longer text would be cut short but still end
    // properly.
    std::snprintf(text, sizeof text, "the model spans %g x %g x %g cells, more than the building's %g", size.x,
                  size.y, size.z, most);
    return std::string("VoxelFloors: ") + text;
}

std::string CheckPlatforms(const LevelData& level) {
    // Taking 1 from the unsigned count relies on Check having refused a level without voxel
    // floors.
    const int topFloor = LevelData::PlatformFloorOf(static_cast<int>(level.VoxelFloors.size() - 1));
    // Spare platforms are accepted and too few are not: if the voxels reach platform floor 2, one
    // platform is refused and two or more pass.
    if (static_cast<int>(level.PlatformFloors.size()) < topFloor) {
        return "PlatformFloors: the voxels reach platform floor " + std::to_string(topFloor) + " but only " +
               std::to_string(level.PlatformFloors.size()) + " platforms are given";
    }
    for (size_t k = 0; k < level.PlatformFloors.size(); ++k) {
        const std::string field = At("PlatformFloors", k) + ".Height";
        const float height = level.PlatformFloors[k].Height;
        if (std::string fault = Range(field, height, 0.0, LevelJson::kMostCoordinate); !fault.empty()) return fault;
    }
    return {};
}

// Paths climb from one platform floor to a higher one; floor 0 is the ground. A model too low for
// a platform keeps one path to floor 1, since a level needs a path.
std::string CheckPaths(const LevelData& level) {
    if (level.ClimbPaths.empty()) return "ClimbPaths: a level needs at least one climb path";
    // With three platforms a path may end on 1 to 3; with none, the floor of 1 still leaves room
    // for the single path a low model keeps.
    const int top = std::max(static_cast<int>(level.PlatformFloors.size()), 1);
    for (size_t i = 0; i < level.ClimbPaths.size(); ++i) {
        const glm::ivec2 floors = level.ClimbPaths[i].pathStartEndFloors;
        const std::string field = At("ClimbPaths", i) + ".pathStartEndFloors";
        // The end is checked before the start because it sets the start's upper limit: a path
        // ending on 1 must start on 0, and one ending on 3 may start on 0 to 2. This also rules
        // out paths that go down or stay level.
        if (std::string fault = Range(field + " end", floors.y, 1, top); !fault.empty()) return fault;
        if (std::string fault = Range(field + " start", floors.x, 0, floors.y - 1); !fault.empty()) return fault;
    }
    const int topFloor = LevelData::PlatformFloorOf(static_cast<int>(level.VoxelFloors.size() - 1));
    // Each platform floor the voxels reach needs a path that ends on it. A model that stays below
    // the first platform has topFloor 0 and skips this loop.
    for (int k = 1; k <= topFloor; ++k) {
        bool reached = false;
        for (const ClimbPath& path : level.ClimbPaths) reached |= path.pathStartEndFloors.y == k;
        if (!reached) return "ClimbPaths: no climb path ends on platform floor " + std::to_string(k);
    }
    return {};
}

std::string CheckTunables(const LevelData& level) {
    // Exactly 0 passes untested as the request for the scene's own view; a value such as 5 falls
    // below the range and is refused.
    if (level.Fov != 0.0f) {
        const std::string fault = Range("Fov", level.Fov, kLeastFov, kMostFov);
        if (!fault.empty()) return fault + " (or 0 for the scene's own)";
    }
    // The three results are worked out before the loop starts, and the first fault in this order
    // is the one reported.
    for (const std::string& fault :
         {Range("LineAmount", level.LineAmount, 1, SiteTemplates::kBrickAreaLines),
          Range("BrickAreaAmount", level.BrickAreaAmount, 1, SiteTemplates::kBrickAreas),
          Range("BrickDistance", level.BrickDistance, kLeastBrickDistance, kMostBrickDistance)}) {
        if (!fault.empty()) return fault;
    }
    return {};
}

}  // namespace

// Returns the first fault found, or an empty string when the level keeps the rules. The two tests
// for emptiness must stay ahead of the loop, since the platform and path rules subtract 1 from the
// number of voxel floors.
std::string LevelFile::Check(const LevelData& level) {
    if (level.Colors.empty()) return "Colors: a level needs a palette";
    if (level.VoxelFloors.empty()) return "VoxelFloors: a level needs at least one voxel floor";
    for (auto rule : {CheckVoxels, CheckVolume, CheckTunables, CheckPlatforms, CheckPaths}) {
        if (std::string fault = rule(level); !fault.empty()) return fault;
    }
    return {};
}
