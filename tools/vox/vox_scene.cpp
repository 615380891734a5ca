// Flattening models and their placements into one set of voxels in game axes.
#include "tools/vox/vox_scene.h"

#include <unordered_map>

#include "tools/vox/vox_reader.h"

namespace vox {

namespace {

// Builds one list of coloured cells from the models and placements of a File. Build takes the
// placements in order, puts each voxel in file axes, checks its reach, then swaps y and z into
// game axes. A hash map from packed position to list index finds overlaps, so a later voxel
// replaces the earlier one. The bounds are taken last, from the finished list.
int FloorHalf(int twice) { return twice >= 0 ? twice / 2 : -((-twice + 1) / 2); }

// Keys pack 21 bits per axis, so the scene must stay within this distance of the origin.
constexpr int kMaxReach = 1 << 20;

// Build must call this before Key, since coordinates beyond 21 bits would share keys with other
// cells.
bool InReach(const glm::ivec3& p) {
    return glm::all(glm::lessThan(glm::abs(p), glm::ivec3(kMaxReach)));
}

uint64_t Key(const glm::ivec3& p) {
    // Keeps the low 21 bits of the two's complement value, so -1 becomes 0x1fffff and stays
    // distinct from the other coordinates in reach.
    auto part = [](int v) { return static_cast<uint64_t>(static_cast<uint32_t>(v) & 0x1fffffu); };
    return part(p.x) << 42 | part(p.y) << 21 | part(p.z);
}

// Without a scene graph every model keeps its own grid at the origin.
std::vector<Placement> PlacementsOf(const File& file) {
    if (file.hasSceneGraph) return file.placements;
    std::vector<Placement> all;
    for (size_t i = 0; i < file.models.size(); ++i) all.push_back({static_cast<int>(i), Transform{}});
    return all;
}

// Voxel (0, 0, 0) stays at the origin here, whereas Place centres the model around it.
glm::ivec3 PlaceAtOrigin(const Voxel& v) { return {v.x, v.y, v.z}; }

}  // namespace

glm::ivec3 SceneBuilder::Place(const Voxel& v, const glm::ivec3& size, const Transform& t) {
    // Twice the offset of the cell centre from the model centre keeps the arithmetic whole.
    const glm::ivec3 twice = 2 * glm::ivec3(v.x, v.y, v.z) + 1 - size;
    const glm::ivec3 turned = t.rotation * twice;
    // Along an edge of 4 the doubled offsets -3, -1, 1, 3 become cells -2, -1, 0, 1. Rounding
    // towards zero would put both -1 and 1 in cell 0 and merge two voxels. Flooring after the turn
    // also keeps a half-turned model on the same four cells.
    return glm::ivec3(FloorHalf(turned.x), FloorHalf(turned.y), FloorHalf(turned.z)) + t.translation;
}

std::optional<Scene> SceneBuilder::Build(const File& file, const std::string& name, std::string& error) {
    Scene scene;
    scene.palette = file.palette;
    std::unordered_map<uint64_t, size_t> at;
    size_t placed = 0;
    for (const Placement& p : PlacementsOf(file)) {
        // Build accepts any File, not only one from Reader, so the model number is checked before
        // it is used as an index.
        if (p.model < 0 || static_cast<size_t>(p.model) >= file.models.size()) {
            error = name + ": a placement names model " + std::to_string(p.model) + ", which the file does not have";
            return std::nullopt;
        }
        const Model& model = file.models[static_cast<size_t>(p.model)];
        // Counts voxels before overlaps are merged, so the limit also bounds the work of many
        // placements on the same cells.
        placed += model.voxels.size();
        if (placed > kMaxVoxels) {
            error = name + ": the scene places more than " + std::to_string(kMaxVoxels) + " voxels";
            return std::nullopt;
        }
        for (const Voxel& v : model.voxels) {
            const glm::ivec3 f = file.hasSceneGraph ? Place(v, model.size, p.transform) : PlaceAtOrigin(v);
            if (!InReach(f)) {
                error = name + ": model " + std::to_string(p.model) + " is placed more than 1048576 cells from the origin";
                return std::nullopt;
            }
            const SceneVoxel voxel{{f.x, f.z, f.y}, v.colorIndex};
            auto [it, fresh] = at.emplace(Key(voxel.position), scene.voxels.size());
            if (fresh) {
                scene.voxels.push_back(voxel);
            } else {
                // Overwriting in place keeps the indices stored in the map valid.
                scene.voxels[it->second] = voxel;
            }
        }
    }
    if (scene.voxels.empty()) {
        error = name + ": the model holds no voxel";
        return std::nullopt;
    }
    // Starting from a real voxel keeps the origin out of the bounds when no voxel is near it. Both
    // ends are inclusive.
    scene.min = scene.max = scene.voxels.front().position;
    for (const SceneVoxel& v : scene.voxels) {
        scene.min = glm::min(scene.min, v.position);
        scene.max = glm::max(scene.max, v.position);
    }
    return scene;
}

std::optional<Scene> SceneBuilder::Load(const std::filesystem::path& file, std::string& error) {
    const std::optional<File> read = Reader::Load(file, error);
    if (!read) return std::nullopt;
    return Build(*read, file.string(), error);
}

}  // namespace vox
