// Where saves and logs go by default, and what --data-dir changes.
#include "engine/storage/data_folder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

#include "engine/core/log.h"
#include "storage_test_tools.h"

namespace {

using engine::DataFolder;

// Sets or clears an environment variable for one test and puts it back afterwards.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The old value is copied before the change, as setenv and unsetenv may invalidate the
        // pointer getenv returned.
        if (const char* old = std::getenv(name)) old_ = old;
        value != nullptr ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    // An empty optional means the variable was unset before, so it is removed again rather than
    // left as an empty string.
    ~ScopedEnv() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }

private:
    // Only the pointer is kept, so the name must outlive this object; string literals do.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(DataFolder, DefaultFollowsXdgDataHomeElseHome) {
    ScopedEnv home("HOME", "/home/player");
    {
        ScopedEnv xdg("XDG_DATA_HOME", "/data/xdg");
        EXPECT_EQ(DataFolder::DefaultPath(), "/data/xdg/voxel-crew");
    }
    // Unset, empty and relative values must each fall back to the folder under HOME.
    for (const char* ignored : {static_cast<const char*>(nullptr), "", "relative/dir"}) {
        ScopedEnv xdg("XDG_DATA_HOME", ignored);
        EXPECT_EQ(DataFolder::DefaultPath(), "/home/player/.local/share/voxel-crew")
            << (ignored ? ignored : "unset");
    }
}

TEST(DataFolder, SetPathCreatesTheFolderAndEmptyRestoresTheDefault) {
    storage_test::TempFolder root;
    // Points the default into the temporary folder, so restoring it below creates nothing in the
    // player's real one.
    ScopedEnv xdg("XDG_DATA_HOME", root.Path().c_str());

    const auto chosen = root / "nested/saves";
    ASSERT_TRUE(DataFolder::SetPath(chosen));
    EXPECT_EQ(DataFolder::Path(), chosen);
    EXPECT_TRUE(std::filesystem::is_directory(chosen));

    ASSERT_TRUE(DataFolder::SetPath({}));
    EXPECT_EQ(DataFolder::Path(), root / "voxel-crew");
    EXPECT_TRUE(std::filesystem::is_directory(root / "voxel-crew"));
}

TEST(DataFolder, FolderThatCannotBeCreatedIsNamedInTheError) {
    storage_test::TempFolder root;
    // A plain file where a parent folder is needed makes creation fail.
    storage_test::WriteBytes(root / "file", "in the way");
    engine::LogCapture log;
    EXPECT_FALSE(DataFolder::SetPath(root / "file/saves"));
    EXPECT_TRUE(log.ContainsSubstring(engine::LogLevel::Error, (root / "file/saves").string()));
    DataFolder::SetPath({});
}

}  // namespace
