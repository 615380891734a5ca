// Turns a box of voxel cells into meshes of the faces no open neighbour hides, one per face
// direction, shaded at corners. Neighbouring faces of one colour and shading share one quad; each
// voxel's grain is left to the renderer, which works it out per pixel from the cell (Grain).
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
    };

    // Brightness of a face corner by how many of its three neighbours in front of the face are
    // solid (0 = none): the soft darkening where voxels meet.
    static constexpr float kCornerShade[4] = {1.0f, 0.82f, 0.68f, 0.55f};

    // The six face directions in the order Build fills its meshes: +x, -x, +y, -y, +z, -z.
    static constexpr int kDirections = 6;
    static glm::ivec3 Direction(int index);

    // Fills meshes[d] with the exposed faces of the open cells in [from, to) that point along
    // Direction(d): a renderer skips a whole direction the camera sees from behind. Faces join
    // into a rectangle where it looks the same as they did apart: equal colour and corner shades.
    static void Build(const Grid& grid, const glm::ivec3& from, const glm::ivec3& to, Mesh* const meshes[kDirections]);
    // The fixed brightness factor of a cell, within 1 +- grain, so a wall of one colour still
    // shows its voxels. The lit shader's VOXEL build computes the same hash.
    static float Grain(const glm::ivec3& cell, float grain);
};

}  // namespace engine
