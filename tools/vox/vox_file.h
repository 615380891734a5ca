// A MagicaVoxel .vox file in memory: models in file axes (z up), the palette and the placements.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace vox {

// The largest model edge the format allows.
constexpr int kMaxModelSize = 256;

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba&) const = default;
};

// Indexed by colour index; index 0 is "no colour".
using Palette = std::array<Rgba, 256>;

struct Voxel {
    uint8_t x = 0, y = 0, z = 0, colorIndex = 0;
    bool operator==(const Voxel&) const = default;
};

struct Model {
    glm::ivec3 size{0};
    std::vector<Voxel> voxels;
};

// Rotation as a signed permutation matrix and a translation, both in file axes.
struct Transform {
    glm::imat3x3 rotation{1};
    glm::ivec3 translation{0};
};

// One model placed in the scene; a model may be placed many times.
struct Placement {
    int model = 0;
    Transform transform;
};

struct File {
    int version = 150;
    std::vector<Model> models;
    Palette palette{};
    // Whether the file had an RGBA chunk; without one the palette is the default.
    bool hasPalette = false;
    // From the scene graph; empty when the file has none (every model then sits at the origin).
    std::vector<Placement> placements;
    // Whether the file had a scene graph at all (it may place nothing).
    bool hasSceneGraph = false;
};

}  // namespace vox
