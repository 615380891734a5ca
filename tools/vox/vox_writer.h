// Writing a vox::File as a .vox file that MagicaVoxel opens: model pairs, scene graph, palette.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/vox/vox_file.h"

namespace vox {

class Writer {
public:
    // The placements become a root transform, one group and a transform and shape per placement.
    // Throws std::invalid_argument for a model over 256 cells or a rotation that is not one.
    static std::vector<uint8_t> Write(const File& file);
    // False with error = "<file>: cannot be written" when the file cannot be made.
    static bool Save(const File& file, const std::filesystem::path& path, std::string& error);
};

}  // namespace vox
