// Level JSON in the form LevelFile reads, laid out one record per line so diffs stay readable.
#pragma once

#include <filesystem>
#include <string>

#include "game/site/level_data.h"

namespace levelgen {

class LevelWriter {
public:
    static std::string ToJson(const LevelData& level);
    // False with error = "<file>: cannot be written".
    static bool Save(const LevelData& level, const std::filesystem::path& file, std::string& error);
};

}  // namespace levelgen
