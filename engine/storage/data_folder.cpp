// Where the data folder is: the per-user default or the folder given on the command line.
#include "engine/storage/data_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <system_error>

#include "engine/core/log.h"

namespace engine {
namespace {

// Holds one data folder for the whole process: SetPath stores a choice, and Path falls back to
// DefaultPath when there is none and keeps that answer. Later changes to the environment are
// therefore not seen until SetPath gets an empty path.
constexpr const char* kFolderName = "voxel-crew";

std::optional<std::filesystem::path>& Chosen() {
    static std::optional<std::filesystem::path> path;
    return path;
}

std::filesystem::path HomeFolder() {
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home != '\0') return home;
    const passwd* entry = getpwuid(getuid());
    return entry != nullptr && entry->pw_dir != nullptr ? entry->pw_dir : ".";
}

}  // namespace

const std::filesystem::path& DataFolder::Path() {
    if (!Chosen()) Chosen() = DefaultPath();
    return *Chosen();
}

bool DataFolder::SetPath(const std::filesystem::path& path) {
    if (path.empty()) {
        Chosen().reset();
    } else {
        std::error_code ignored;
        // Fixed to an absolute path now, so a later change of working directory does not move the
        // folder.
        std::filesystem::path absolute = std::filesystem::absolute(path, ignored);
        Chosen() = absolute.empty() ? path : absolute;
    }
    std::error_code error;
    // An existing folder is no error. On failure the choice still stands, and Path keeps returning
    // it.
    std::filesystem::create_directories(Path(), error);
    if (error) {
        Log::Error("Cannot create the data folder " + Path().string() + ": " + error.message());
        return false;
    }
    return true;
}

std::filesystem::path DataFolder::DefaultPath() {
    // The XDG rules say a relative XDG_DATA_HOME is to be ignored.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome != nullptr && std::filesystem::path(dataHome).is_absolute()) {
        return std::filesystem::path(dataHome) / kFolderName;
    }
    return HomeFolder() / ".local" / "share" / kFolderName;
}

}  // namespace engine
