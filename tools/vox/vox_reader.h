// Reading MagicaVoxel .vox files (versions 150 and 200) into a vox::File.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "tools/vox/vox_file.h"

namespace vox {

class Reader {
public:
    // The file, or nothing with error = "<name>: <what is wrong>". Never throws.
    static std::optional<File> Parse(std::span<const uint8_t> bytes, const std::string& name, std::string& error);
    static std::optional<File> Load(const std::filesystem::path& file, std::string& error);
};

}  // namespace vox
