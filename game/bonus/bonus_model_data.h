// One bonus model as read from its file: the palette and the voxels in the order they fill.
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "game/site/level_data.h"

struct BonusModelData {
    // The file's name without its extension ("cake"); it picks the reveal and the finished look.
    std::string name;
    std::vector<glm::vec4> colors;
    // Positions about the model's foot (x and z centred, the lowest layer at y 0.5), bottom up.
    std::vector<HVoxel> voxelDatas;

    // The half-extents of the voxels' centres about the middle of their bounds, and that middle.
    glm::vec3 Centre() const;
    glm::vec3 HalfSize() const;
};
