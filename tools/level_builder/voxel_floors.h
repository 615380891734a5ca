// The model's layers as voxel floors in build order, and its palette as level colours.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/site/level_data.h"
#include "tools/level_builder/footprint.h"
#include "tools/level_builder/level_options.h"
#include "tools/vox/vox_scene.h"

namespace levelgen {

struct Floors {
    std::vector<VoxelFloor> floors;
    std::vector<glm::vec4> colors;
    // Per voxel floor, the cells its voxels cover.
    std::vector<Footprint> footprints;
};

class VoxelFloors {
public:
    // The model stands on the ground centred on the origin: voxel floor f at height f + 0.5.
    // Refuses a model with a layer that holds no voxel (error names the layer).
    static std::optional<Floors> Build(const vox::Scene& scene, BuildOrder order, std::string& error);
    // Sorts one layer's voxels into the order they are placed.
    static void Order(std::vector<HVoxel>& voxels, BuildOrder order);
};

}  // namespace levelgen
