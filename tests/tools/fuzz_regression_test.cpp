// Inputs the fuzzers found faults with: each must now be refused with a message, never crash.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "game/site/level_file.h"

namespace {

// Feeds each stored level input to the level parser and expects it to be refused with a message
// that starts with the file's own name.
const std::filesystem::path kFound = std::filesystem::path(VC_SOURCE_DIR) / "tests" / "fixtures" / "fuzz";

std::vector<std::filesystem::path> FilesIn(const char* folder) {
    std::vector<std::filesystem::path> files;
    // Throws when the folder is missing, so a wrong path cannot pass as an empty list.
    for (const auto& entry : std::filesystem::directory_iterator(kFound / folder)) files.push_back(entry.path());
    return files;
}

std::string Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

TEST(FuzzRegression, LevelInputsAreRefusedByName) {
    for (const auto& file : FilesIn("level")) {
        std::string error;
        EXPECT_FALSE(LevelFile::Parse(Bytes(file), file.filename().string(), error)) << file;
        // Searching back from position 0 matches only at the start.
        EXPECT_EQ(error.rfind(file.filename().string() + ": ", 0), 0u) << error;
    }
}
