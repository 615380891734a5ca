// Finds the content folder so the binary runs from a build tree, an install or a copy.
#include "app/runner/assets_folder.h"

#include <cstdlib>
#include <system_error>
#include <vector>

namespace app {

namespace {

// Tries up to three folders in a fixed order and returns the first that holds the level list.
std::filesystem::path RunningBinaryFolder() {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    // An empty path on failure makes FindAssetsFolder leave this candidate out.
    return ec ? std::filesystem::path() : self.parent_path();
}

bool HoldsLevels(const std::filesystem::path& folder) {
    std::error_code ec;
    // With the error_code overload an unreadable folder counts as not holding levels instead of
    // throwing.
    return !folder.empty() && std::filesystem::is_regular_file(folder / "levels" / "levels.json", ec);
}

}  // namespace

std::filesystem::path FindAssetsFolder() {
    std::vector<std::filesystem::path> candidates;
    // A variable that is set but empty counts as unset.
    if (const char* env = std::getenv("VOXEL_CREW_ASSETS"); env && *env) candidates.emplace_back(env);
    if (const auto binary = RunningBinaryFolder(); !binary.empty()) candidates.push_back(binary / "assets");
    candidates.push_back(std::filesystem::path(VC_SOURCE_DIR) / "assets");
    for (const auto& folder : candidates) {
        if (HoldsLevels(folder)) return folder;
    }
    return {};
}

}  // namespace app
