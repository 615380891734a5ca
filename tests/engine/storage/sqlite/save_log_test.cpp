// Reading a write-ahead log as SQLite's recovery does, and telling whose log it is.
#include "engine/storage/sqlite/save_log.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/engine/storage/storage_test_tools.h"

namespace {

using engine::SaveLog;

// A log left as a killed game leaves it: a checkpoint, then three commits, the first and last of
// which restamp page 1 (11, then 22).
std::filesystem::path MakeLog(const storage_test::TempFolder& folder) {
    const std::string file = (folder / "log.db").string();
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // The TRUNCATE checkpoint empties the log, so the table's creation leaves no frame and the log
    // begins with stamp 11. The insert changes the table's page, not page 1.
    EXPECT_EQ(sqlite3_exec(db,
                           "PRAGMA journal_mode = WAL; CREATE TABLE t(x);"
                           "PRAGMA wal_checkpoint(TRUNCATE); PRAGMA application_id = 11;"
                           "INSERT INTO t VALUES (1); PRAGMA application_id = 22;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    // Without this, closing the last connection would checkpoint the log and delete it, leaving no
    // file to read.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_close(db);
    return file + "-wal";
}

TEST(SaveLog, CommittedPageOneImagesGiveTheirStamps) {
    storage_test::TempFolder folder;
    const SaveLog::Contents log = SaveLog::Read(MakeLog(folder));
    EXPECT_TRUE(log.hasCommits);
    ASSERT_FALSE(log.stamps.empty());
    EXPECT_EQ(log.stamps.front(), 11u);
    EXPECT_EQ(log.stamps.back(), 22u);
    EXPECT_TRUE(SaveLog::BelongsTo(log, 11));
    EXPECT_TRUE(SaveLog::BelongsTo(log, 22));
    EXPECT_FALSE(SaveLog::BelongsTo(log, 33));
    EXPECT_FALSE(SaveLog::BelongsTo(log, 0)) << "a stamped log beside a file from before stamps";
}

TEST(SaveLog, ATornLastFrameEndsTheLogAtTheCommitBefore) {
    storage_test::TempFolder folder;
    const auto file = MakeLog(folder);
    std::string bytes = storage_test::ReadBytes(file);
    // A frame is a 24-byte header and a whole page, so 100 bytes less leaves the last one
    // incomplete. That frame is all of the third commit: stamp 22 goes, and the insert's commit is
    // the last that counts.
    bytes.resize(bytes.size() - 100);
    storage_test::WriteBytes(file, bytes);
    const SaveLog::Contents log = SaveLog::Read(file);
    EXPECT_TRUE(log.hasCommits);
    EXPECT_EQ(log.stamps, std::vector<uint32_t>{11u});
}

TEST(SaveLog, AFrameWhoseChecksumFailsEndsTheLog) {
    storage_test::TempFolder folder;
    const auto file = MakeLog(folder);
    std::string bytes = storage_test::ReadBytes(file);
    // The log's header takes 32 bytes and the frame's 24, so index 256 is byte 200 of the page.
    // Checksums run on from frame to frame, so this one flipped bit discards the later commits
    // too.
    bytes[32 + 24 + 200] ^= 0x01;  // the first frame's page
    storage_test::WriteBytes(file, bytes);
    EXPECT_FALSE(SaveLog::Read(file).hasCommits);
    EXPECT_TRUE(SaveLog::BelongsTo(SaveLog::Read(file), 33)) << "nothing SQLite would apply";
}

TEST(SaveLog, MissingShortAndForeignFilesHoldNoCommits) {
    storage_test::TempFolder folder;
    EXPECT_FALSE(SaveLog::Read(folder / "missing-wal").hasCommits);
    // Shorter than a log's 32-byte header. The 9000 bytes below are long enough but do not begin
    // with a log's magic number.
    storage_test::WriteBytes(folder / "short-wal", std::string(20, '\x37'));
    EXPECT_FALSE(SaveLog::Read(folder / "short-wal").hasCommits);
    storage_test::WriteBytes(folder / "garbage-wal", std::string(9000, '\x5a'));
    EXPECT_FALSE(SaveLog::Read(folder / "garbage-wal").hasCommits);
}

TEST(SaveLog, LogsAndFilesFromBeforeStampsGoTogether) {
    // Filled in by hand, since BelongsTo needs only the contents; stamps starts out empty.
    SaveLog::Contents log;
    log.hasCommits = true;
    EXPECT_TRUE(SaveLog::BelongsTo(log, 0)) << "a log that never wrote page 1";
    log.stamps = {0, 0};
    EXPECT_TRUE(SaveLog::BelongsTo(log, 0));
    EXPECT_FALSE(SaveLog::BelongsTo(log, 7));
}

}  // namespace
