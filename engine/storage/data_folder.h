// The persistent data folder: saves, data files, the analytics log and input journals live here.
#pragma once

#include <filesystem>

namespace engine {

class DataFolder {
public:
    // The folder in force; DefaultPath() until SetPath is called (the --data-dir option).
    static const std::filesystem::path& Path();
    // Creates the folder in force when missing; an empty path restores the default.
    // False (and an error logged naming the folder) when it cannot be created.
    static bool SetPath(const std::filesystem::path& path);
    // The per-user folder: $XDG_DATA_HOME/voxel-crew, else ~/.local/share/voxel-crew.
    static std::filesystem::path DefaultPath();
};

}  // namespace engine
