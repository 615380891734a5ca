// Turns a box of voxel cells into meshes of the faces no open neighbour hides, one per face
// direction, shaded at corners.
#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/color.h"
#include "engine/render/mesh.h"

namespace engine {

class VoxelMesher {
public:
    // A read-only look at a whole grid; a cell is drawn when its state equals openState.
    struct Grid {
        const uint8_t* state = nullptr;
        const Color32* colors = nullptr;
        glm::ivec3 size{0};
        uint8_t openState = 0;
        float voxelSize = 1.0f;
        glm::vec3 origin{0.0f};
        // Each voxel's brightness varies by up to this share, fixed by its cell, so a wall of one
        // colour still shows its voxels.
        float grain = 0.0f;
    };

    // Brightness of a face corner by how many of its three neighbours in front of the face are
    // solid (0 = none): the soft darkening where voxels meet.
    static constexpr float kCornerShade[4] = {1.0f, 0.82f, 0.68f, 0.55f};

    // The six face directions in the order Build fills its meshes: +x, -x, +y, -y, +z, -z.
    static constexpr int kDirections = 6;
    static glm::ivec3 Direction(int index);

    // Fills meshes[d] with the exposed faces of the open cells in [from, to) that point along
    // Direction(d): a renderer skips a whole direction the camera sees from behind.
    static void Build(const Grid& grid, const glm::ivec3& from, const glm::ivec3& to, Mesh* const meshes[kDirections]);
    // The fixed brightness factor of a cell, within 1 +- grain.
    static float Grain(const glm::ivec3& cell, float grain);
};

}  // namespace engine
