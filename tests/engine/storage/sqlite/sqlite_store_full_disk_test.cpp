// The save on a disk with little or no room: the log stays small, a failed commit keeps its
// writes for a later frame, and the player is told once, plainly, while progress cannot be saved.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/storage/sqlite/sqlite_store.h"
#include "tests/engine/storage/sqlite/full_disk_vfs.h"
#include "tests/engine/storage/sqlite/sqlite_test_tools.h"
#include "tests/engine/storage/storage_test_tools.h"

namespace {

using engine::LogLevel;
using engine::SqliteStore;
using storage_test::FullDiskVfs;

constexpr const char* kDiskFull = "Progress cannot be saved: the disk is full";
// Before: the log grew to about 4 MB (SQLite's 1000-page checkpoint) and never shrank.
constexpr std::uintmax_t kSmallLog = 1 << 20;

// A busy frame, as the frame-commit benchmark has it: 50 values of all three kinds.
void BusyFrame(SqliteStore& store, int frame) {
    for (int i = 0; i < 50; ++i) {
        const std::string key = "minionLevel" + std::to_string(i);
        if (i % 3 == 0) store.SetInt(key, frame);
        if (i % 3 == 1) store.SetFloat(key, static_cast<float>(frame) / 7.0f);
        if (i % 3 == 2) store.SetString(key, std::to_string(frame * 1.5));
    }
}

void ExpectBusyFrame(const SqliteStore& store, int frame) {
    EXPECT_EQ(store.GetInt("minionLevel0"), frame);
    EXPECT_EQ(store.GetFloat("minionLevel1"), static_cast<float>(frame) / 7.0f);
    EXPECT_EQ(store.GetString("minionLevel2"), std::to_string(frame * 1.5));
    EXPECT_EQ(store.GetInt("minionLevel48"), frame);
}

class SqliteStoreFullDisk : public testing::Test {
protected:
    std::unique_ptr<SqliteStore> Open() { return storage_test::OpenOrFail(folder_.Path()); }
    std::filesystem::path Save() const { return folder_ / SqliteStore::kFileName; }
    std::uintmax_t LogSize() const {
        std::error_code missing;
        const std::uintmax_t size = std::filesystem::file_size(Save().string() + "-wal", missing);
        return missing ? 0 : size;
    }

    // Declared first: the disk outlives every store opened on it.
    FullDiskVfs disk_;
    storage_test::TempFolder folder_;
};

TEST_F(SqliteStoreFullDisk, TheLogStaysSmallOverManyCommits) {
    auto store = Open();
    ASSERT_NE(store, nullptr);
    std::uintmax_t largest = 0;
    for (int frame = 1; frame <= 3000; ++frame) {
        BusyFrame(*store, frame);
        store->Commit();
        largest = std::max(largest, LogSize());
    }
    EXPECT_LE(largest, kSmallLog);
    EXPECT_FALSE(std::filesystem::exists(Save().string() + "-shm"))
        << "the lock is held in the file itself, which needs no shared-memory index";
    store->Close();
    EXPECT_FALSE(std::filesystem::exists(Save().string() + "-wal")) << "a clean close removes it";
    store = Open();
    ExpectBusyFrame(*store, 3000);
}

// Under 4 MB free used to stop the saving for good once the log filled the disk.
TEST_F(SqliteStoreFullDisk, EveryFrameIsSavedWithTwoMegabytesFree) {
    auto store = Open();
    ASSERT_NE(store, nullptr);
    disk_.SetFree(2 << 20);
    for (int frame = 1; frame <= 1500; ++frame) {
        BusyFrame(*store, frame);
        store->Commit();
        ASSERT_FALSE(store->SaveProblem()) << "frame " << frame << ": " << *store->SaveProblem();
    }
    store.reset();
    store = Open();
    ExpectBusyFrame(*store, 1500);
}

// With less room than a few seconds of log, a commit that finds the disk full empties the log into
// the file and tries again at once: the player is never told, nothing waits.
TEST_F(SqliteStoreFullDisk, EveryFrameIsSavedWhenTheDiskHasRoomForAShortLogOnly) {
    auto store = Open();
    ASSERT_NE(store, nullptr);
    BusyFrame(*store, 0);
    store->Commit();
    disk_.SetFree(64 << 10);
    engine::LogCapture log;
    for (int frame = 1; frame <= 600; ++frame) {
        BusyFrame(*store, frame);
        store->Commit();
        ASSERT_FALSE(store->SaveProblem()) << "frame " << frame << ": " << *store->SaveProblem();
    }
    EXPECT_GT(disk_.Refusals(), 0) << "the disk was never full: the test proves nothing";
    EXPECT_EQ(log.Lines().size(), 0u) << log.Lines().front().text;
    store.reset();
    store = Open();
    ExpectBusyFrame(*store, 600);
}

TEST_F(SqliteStoreFullDisk, WritesMadeWhileTheDiskIsFullAreSavedOnceThereIsRoom) {
    auto store = Open();
    ASSERT_NE(store, nullptr);
    store->SetInt("CurrentLevel", 3);
    store->SetString("gone", "soon");
    store->Commit();
    EXPECT_FALSE(store->SaveProblem());

    engine::LogCapture log;
    // Not a byte more than the save file holds: even an emptied log has no room to grow.
    disk_.SetCapacity(static_cast<int64_t>(std::filesystem::file_size(Save())));
    store->SetInt("CurrentLevel", 4);
    store->Commit();
    EXPECT_EQ(store->SaveProblem(), std::optional<std::string>(kDiskFull));
    store->SetInt("CurrentLevel", 5);
    store->DeleteKey("gone");
    store->SetFloat("CurrentModelRatio", 0.5f);
    store->Commit();
    for (int frame = 1; frame <= 100; ++frame) {
        store->SetInt("frame", frame);
        store->Commit();
    }
    EXPECT_EQ(store->SaveProblem(), std::optional<std::string>(kDiskFull));
    ASSERT_EQ(log.Lines().size(), 1u) << "one line for the whole run of failures";
    EXPECT_TRUE(log.ContainsSubstring(LogLevel::Error, "Could not save to " + Save().string()));
    EXPECT_EQ(store->GetInt("CurrentLevel"), 5) << "memory keeps the newest values";

    disk_.SetCapacity(FullDiskVfs::kUnlimited);
    store->Commit();  // a frame with no writes of its own saves those kept waiting
    EXPECT_FALSE(store->SaveProblem());
    EXPECT_TRUE(log.ContainsSubstring(LogLevel::Info, "works again"));

    // A second run of failures is told again, and cleared again.
    disk_.SetCapacity(static_cast<int64_t>(std::filesystem::file_size(Save())));
    store->SetInt("CurrentLevel", 6);
    store->Commit();
    EXPECT_EQ(store->SaveProblem(), std::optional<std::string>(kDiskFull));
    disk_.SetCapacity(FullDiskVfs::kUnlimited);
    store->Commit();
    EXPECT_FALSE(store->SaveProblem());
    EXPECT_EQ(log.Count(LogLevel::Info, "Saving to " + Save().string() + " works again"), 2);

    store.reset();
    store = Open();
    EXPECT_EQ(store->GetInt("CurrentLevel"), 6);
    EXPECT_FALSE(store->HasKey("gone"));
    EXPECT_EQ(store->GetFloat("CurrentModelRatio"), 0.5f);
    EXPECT_EQ(store->GetInt("frame"), 100);
}

TEST_F(SqliteStoreFullDisk, OtherFailuresAreToldWithTheirReason) {
    auto store = Open();
    ASSERT_NE(store, nullptr);
    disk_.FailWritesWith(SQLITE_IOERR_WRITE);
    store->SetInt("CurrentLevel", 2);
    store->Commit();
    const std::optional<std::string> problem = store->SaveProblem();
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->rfind("Progress cannot be saved: ", 0), 0u) << *problem;
    EXPECT_NE(*problem, kDiskFull);
    EXPECT_GT(problem->size(), std::string("Progress cannot be saved: ").size());
    disk_.FailWritesWith(SQLITE_OK);
    store->Commit();
    EXPECT_FALSE(store->SaveProblem());
}

}  // namespace
