// A content folder of the two small test levels and the shipped data, for runs of the game session.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

// Points VOXEL_CREW_ASSETS at the folder while alive: parsing the shipped levels takes seconds.
class TestAssets {
public:
    TestAssets() {
        const std::filesystem::path source(VC_SOURCE_DIR);
        folder_ =
            std::filesystem::temp_directory_path() / ("vc-assets-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        std::filesystem::create_directory_symlink(source / "tests" / "fixtures" / "levels",
                                                  folder_ / "levels");
        std::filesystem::create_directory_symlink(source / "assets" / "data", folder_ / "data");
        if (const char* before = std::getenv("VOXEL_CREW_ASSETS")) before_ = before;
        setenv("VOXEL_CREW_ASSETS", folder_.c_str(), 1);
    }
    ~TestAssets() {
        if (before_) {
            setenv("VOXEL_CREW_ASSETS", before_->c_str(), 1);
        } else {
            unsetenv("VOXEL_CREW_ASSETS");
        }
        std::filesystem::remove_all(folder_);
    }
    TestAssets(const TestAssets&) = delete;
    TestAssets& operator=(const TestAssets&) = delete;

    const std::filesystem::path& Folder() const { return folder_; }

private:
    std::filesystem::path folder_;
    std::optional<std::string> before_;
};
