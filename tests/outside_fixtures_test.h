// Tests on files kept outside the project (other people's models), found through VOXEL_CREW_FIXTURES.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

// Skips its tests, saying where it looked, when the fixtures are not there: a bare clone has none.
class OutsideFixturesTest : public ::testing::Test {
public:
    // $VOXEL_CREW_FIXTURES, else ../shared/fixtures beside the source tree.
    static std::filesystem::path Root() {
        if (const char* env = std::getenv("VOXEL_CREW_FIXTURES"); env && *env) return env;
        return std::filesystem::path(VC_SOURCE_DIR).parent_path() / "shared" / "fixtures";
    }

protected:
    explicit OutsideFixturesTest(const std::string& subfolder) : folder_(Root() / subfolder) {}

    void SetUp() override {
        std::error_code ec;
        if (!std::filesystem::is_directory(folder_, ec)) {
            GTEST_SKIP() << "VOXEL_CREW_FIXTURES: no folder " << folder_.string()
                         << "; set the variable to a fixtures folder holding "
                         << folder_.filename().string() << "/ to run these tests";
        }
    }
    const std::filesystem::path& Folder() const { return folder_; }

private:
    std::filesystem::path folder_;
};
