// Layers, centring, palette compaction and the build order inside each layer.
#include "tools/level_builder/voxel_floors.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace levelgen {

namespace {

// Only the colours the model uses, in palette order; the game draws voxels opaque.
std::map<int, int> UsedColours(const vox::Scene& scene, std::vector<glm::vec4>& colors) {
    std::map<int, int> material;
    // The map serves first as a set, one entry per palette index in use, and the loop below then
    // numbers the entries in ascending index order. Voxels with indices 7, 3, 7 give 3 -> 0 and 7
    // -> 1, and each id is the colour's position in colors.
    for (const vox::SceneVoxel& v : scene.voxels) material[v.colorIndex] = 0;
    for (auto& [index, id] : material) {
        const vox::Rgba c = scene.palette[static_cast<size_t>(index)];
        id = static_cast<int>(colors.size());
        colors.emplace_back(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, 1.0f);
    }
    return material;
}

// Compares squared distance from the vertical axis, so no root is needed; height plays no part.
// Cells at (x, z) = (1, 0) and (0, 1) tie at 1, and atan2 then puts angle 0 before a quarter turn.
bool MiddleFirst(const HVoxel& a, const HVoxel& b) {
    const float da = a.Position.x * a.Position.x + a.Position.z * a.Position.z;
    const float db = b.Position.x * b.Position.x + b.Position.z * b.Position.z;
    if (da != db) return da < db;
    // Within a ring, go round it.
    return std::atan2(a.Position.z, a.Position.x) < std::atan2(b.Position.z, b.Position.x);
}

}  // namespace

void VoxelFloors::Order(std::vector<HVoxel>& voxels, BuildOrder order) {
    if (order == BuildOrder::Middle) {
        std::sort(voxels.begin(), voxels.end(), MiddleFirst);
        return;
    }
    // Back rows first, so new voxels land in front of the ones already standing.
    std::sort(voxels.begin(), voxels.end(), [](const HVoxel& a, const HVoxel& b) {
        if (a.Position.z != b.Position.z) return a.Position.z > b.Position.z;
        return a.Position.x < b.Position.x;
    });
    // Every second row is reversed, so placing snakes to and fro: x runs -1, 0, 1 in one row and
    // 1, 0, -1 in the next.
    bool backwards = false;
    for (auto row = voxels.begin(); row != voxels.end(); backwards = !backwards) {
        const float z = row->Position.z;
        // The search starts on the row's own first voxel, so end lies past row and the loop moves
        // on.
        auto end = std::find_if(row, voxels.end(), [z](const HVoxel& v) { return v.Position.z != z; });
        if (backwards) std::reverse(row, end);
        row = end;
    }
}

std::optional<Floors> VoxelFloors::Build(const vox::Scene& scene, BuildOrder order, std::string& error) {
    Floors out;
    const std::map<int, int> material = UsedColours(scene, out.colors);
    // Both bounds are inclusive: x from 0 to 3 gives centre 1.5 and positions -1.5 to 1.5. Height
    // is taken from the lowest layer instead, which puts that layer at 0.5.
    const glm::vec3 centre(0.5f * static_cast<float>(scene.min.x + scene.max.x), static_cast<float>(scene.min.y),
                           0.5f * static_cast<float>(scene.min.z + scene.max.z));
    std::vector<const vox::SceneVoxel*> byHeight;
    byHeight.reserve(scene.voxels.size());
    for (const vox::SceneVoxel& v : scene.voxels) byHeight.push_back(&v);
    std::stable_sort(byHeight.begin(), byHeight.end(),
                     [](const vox::SceneVoxel* a, const vox::SceneVoxel* b) { return a->position.y < b->position.y; });
    for (const vox::SceneVoxel* v : byHeight) {
        const size_t layer = static_cast<size_t>(v->position.y - scene.min.y);
        // Voxels arrive in rising height, so a layer beyond the next new floor proves a gap. With
        // layers 0, 1 and 3, two floors exist when 3 comes up, and the error names layer 2.
        if (layer > out.floors.size()) {
            error = "layer " + std::to_string(out.floors.size()) + " (file z = " +
                    std::to_string(scene.min.y + static_cast<int>(out.floors.size())) +
                    ") holds no voxel, but every layer from the lowest up must hold one";
            return std::nullopt;
        }
        if (layer == out.floors.size()) out.floors.emplace_back();
        const glm::vec3 p = glm::vec3(v->position) - centre + glm::vec3(0.0f, 0.5f, 0.0f);
        out.floors[layer].VoxelDatas.push_back({p, material.at(v->colorIndex)});
    }
    for (VoxelFloor& floor : out.floors) {
        Order(floor.VoxelDatas, order);
        // A floor is added just before its first voxel, so front() exists. Starting from a real
        // voxel keeps the union from taking in cells the layer doesn't cover.
        Footprint f = Footprint::Around(floor.VoxelDatas.front().Position);
        for (const HVoxel& v : floor.VoxelDatas) f = f.Union(Footprint::Around(v.Position));
        out.footprints.push_back(f);
    }
    return out;
}

}  // namespace levelgen
