// A .vox file's placed voxels in one grid, in game axes: x right, y up (file z), z away (file y).
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "tools/vox/vox_file.h"

namespace vox {

struct SceneVoxel {
    glm::ivec3 position{0};
    uint8_t colorIndex = 0;
};

struct Scene {
    std::vector<SceneVoxel> voxels;
    Palette palette{};
    glm::ivec3 min{0};
    glm::ivec3 max{0};
};

class SceneBuilder {
public:
    // Where placements overlap the later one wins. Refuses a scene with no voxel or with more than
    // kMaxVoxels, with error = "<name>: <what is wrong>".
    static std::optional<Scene> Build(const File& file, const std::string& name, std::string& error);
    // Reads and builds in one step.
    static std::optional<Scene> Load(const std::filesystem::path& file, std::string& error);

    static constexpr size_t kMaxVoxels = 1 << 21;

    // Where a model's voxel lands: its cell centre taken about the model's centre, turned, then moved.
    static glm::ivec3 Place(const Voxel& v, const glm::ivec3& size, const Transform& t);
};

}  // namespace vox
