// The write-ahead log beside save.db: a killed game's own log is applied, a log that belongs to
// another copy of the save (a restored backup's newer log, another player's) is moved aside and
// never mixed in, and a clean close leaves the save alone in its folder.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/storage/sqlite/sqlite_store.h"
#include "tests/engine/storage/sqlite/sqlite_test_tools.h"
#include "tests/engine/storage/storage_test_tools.h"

namespace {

using engine::LogLevel;
using engine::SqliteStore;

std::filesystem::path SaveIn(const std::filesystem::path& folder) {
    return folder / SqliteStore::kFileName;
}
std::filesystem::path LogIn(const std::filesystem::path& folder) {
    return SaveIn(folder).string() + "-wal";
}

std::unique_ptr<SqliteStore> OpenIn(const std::filesystem::path& folder) {
    std::string error;
    auto store = SqliteStore::Open(folder, &error);
    EXPECT_NE(store, nullptr) << error;
    return store;
}

// Enough keys to fill several pages, so that a mixture of two saves would show.
constexpr int kKeys = 300;

void SetLevel(SqliteStore& store, int level) {
    store.SetInt("CurrentLevel", level);
    store.SetString("CurrencyMoney", std::to_string(level * 100));
    for (int i = 0; i < kKeys; ++i) store.SetInt("block" + std::to_string(i), level);
}

// The level every key agrees on, or -1 for a mixture.
int LevelOf(const SqliteStore& store) {
    const int level = store.GetInt("CurrentLevel", -1);
    if (store.GetString("CurrencyMoney") != std::to_string(level * 100)) return -1;
    for (int i = 0; i < kKeys; ++i) {
        if (store.GetInt("block" + std::to_string(i), -2) != level) return -1;
    }
    return level;
}

void SaveLevel(const std::filesystem::path& folder, int level) {
    auto store = OpenIn(folder);
    ASSERT_NE(store, nullptr);
    SetLevel(*store, level);
    store->Close();
}

TEST(SqliteStoreLog, ACleanCloseLeavesTheSaveAloneInItsFolder) {
    storage_test::TempFolder folder;
    SaveLevel(folder.Path(), 4);
    EXPECT_EQ(storage_test::NamesIn(folder.Path()), std::vector<std::string>{"save.db"})
        << "no log, no shared-memory index, no lock file";
    auto store = OpenIn(folder.Path());
    EXPECT_EQ(LevelOf(*store), 4);
}

TEST(SqliteStoreLog, TheLogOfAKilledGameIsAppliedAcrossCheckpoints) {
    storage_test::TempFolder folder;
    SaveLevel(folder.Path(), 1);
    ASSERT_EQ(storage_test::PlayThenDie(folder.Path(),
                                        [](SqliteStore& store) {
                                            for (int level = 2; level <= 400; ++level) {
                                                SetLevel(store, level);
                                                store.Commit();
                                            }
                                        }),
              0);
    ASSERT_TRUE(std::filesystem::exists(LogIn(folder.Path())));
    engine::LogCapture log;
    auto store = OpenIn(folder.Path());
    EXPECT_EQ(LevelOf(*store), 400);
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
    EXPECT_TRUE(storage_test::FilesStartingWith(folder.Path(), "save.db-wal.").empty());
}

// The backup case: a save copied aside at level 4, played on to level 7 and killed, then the copy
// put back beside the newer log. Applying that log would change level and money behind the
// player's back, or mix the two saves page by page.
TEST(SqliteStoreLog, ARestoredBackupComesUpWithItsOwnValuesBesideANewerLog) {
    storage_test::TempFolder folder;
    SaveLevel(folder.Path(), 4);
    const std::string backup = storage_test::ReadBytes(SaveIn(folder.Path()));
    ASSERT_EQ(storage_test::PlayThenDie(folder.Path(),
                                        [](SqliteStore& store) {
                                            for (int level = 5; level <= 7; ++level) {
                                                SetLevel(store, level);
                                                store.Commit();
                                            }
                                        }),
              0);
    const std::string newerLog = storage_test::ReadBytes(LogIn(folder.Path()));
    ASSERT_FALSE(newerLog.empty()) << "the kill left no log: the test proves nothing";
    storage_test::WriteBytes(SaveIn(folder.Path()), backup);

    engine::LogCapture log;
    auto store = OpenIn(folder.Path());
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(LevelOf(*store), 4);

    // Nothing already saved is deleted: the log is kept aside, and the log says where.
    const auto aside = storage_test::FilesStartingWith(folder.Path(), "save.db-wal.foreign-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(storage_test::ReadBytes(aside[0]), newerLog);
    EXPECT_TRUE(log.ContainsSubstring(LogLevel::Error, aside[0].string()));
    EXPECT_TRUE(log.ContainsSubstring(LogLevel::Error, LogIn(folder.Path()).string()));

    SetLevel(*store, 5);
    store->Close();
    store = OpenIn(folder.Path());
    EXPECT_EQ(LevelOf(*store), 5);
}

// The same with a copy taken while the game was running, between two of its checkpoints.
TEST(SqliteStoreLog, ABackupCopiedDuringPlayIsNeverMixedWithALaterLog) {
    storage_test::TempFolder folder;
    SaveLevel(folder.Path(), 1);
    int toParent[2];
    int toChild[2];
    ASSERT_EQ(::pipe(toParent), 0);
    ASSERT_EQ(::pipe(toChild), 0);
    const pid_t pid = ::fork();
    if (pid == 0) {
        std::string error;
        auto store = SqliteStore::Open(folder.Path(), &error);
        if (!store) ::_exit(2);
        char go = 0;
        for (int level = 2; level <= 500; ++level) {
            SetLevel(*store, level);
            store->Commit();
            if (level == 250) {
                if (::write(toParent[1], "c", 1) != 1 || ::read(toChild[0], &go, 1) != 1)
                    ::_exit(3);
            }
        }
        ::_exit(0);
    }
    ASSERT_GT(pid, 0);
    char copied = 0;
    ASSERT_EQ(::read(toParent[0], &copied, 1), 1);
    const std::string backup = storage_test::ReadBytes(SaveIn(folder.Path()));
    ASSERT_EQ(::write(toChild[1], "g", 1), 1);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;

    // What the copy holds on its own, opened where no log lies beside it.
    storage_test::TempFolder alone;
    storage_test::WriteBytes(SaveIn(alone.Path()), backup);
    auto own = OpenIn(alone.Path());
    ASSERT_NE(own, nullptr);
    const int ownLevel = LevelOf(*own);
    ASSERT_GE(ownLevel, 1);
    ASSERT_LE(ownLevel, 250);

    storage_test::WriteBytes(SaveIn(folder.Path()), backup);
    auto store = OpenIn(folder.Path());
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(LevelOf(*store), ownLevel);
    EXPECT_EQ(storage_test::FilesStartingWith(folder.Path(), "save.db-wal.foreign-").size(), 1u);
}

TEST(SqliteStoreLog, TheLogOfAnotherSaveIsMovedAside) {
    storage_test::TempFolder mine;
    storage_test::TempFolder theirs;
    SaveLevel(mine.Path(), 3);
    SaveLevel(theirs.Path(), 8);
    ASSERT_EQ(storage_test::PlayThenDie(theirs.Path(),
                                        [](SqliteStore& store) {
                                            SetLevel(store, 9);
                                            store.Commit();
                                        }),
              0);
    std::filesystem::copy_file(LogIn(theirs.Path()), LogIn(mine.Path()));

    auto store = OpenIn(mine.Path());
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(LevelOf(*store), 3);
    EXPECT_EQ(storage_test::FilesStartingWith(mine.Path(), "save.db-wal.foreign-").size(), 1u);
}

// SQLite deletes a log that lies beside an empty or missing database; it may be all that is left
// of a save, so it is moved aside first.
TEST(SqliteStoreLog, ALogBesideAMissingSaveIsMovedAsideNotDeleted) {
    storage_test::TempFolder folder;
    SaveLevel(folder.Path(), 2);
    ASSERT_EQ(storage_test::PlayThenDie(folder.Path(),
                                        [](SqliteStore& store) {
                                            SetLevel(store, 3);
                                            store.Commit();
                                        }),
              0);
    const std::string orphan = storage_test::ReadBytes(LogIn(folder.Path()));
    ASSERT_FALSE(orphan.empty());
    std::filesystem::remove(SaveIn(folder.Path()));

    auto store = OpenIn(folder.Path());
    ASSERT_NE(store, nullptr);
    EXPECT_FALSE(store->HasKey("CurrentLevel"));
    const auto aside = storage_test::FilesStartingWith(folder.Path(), "save.db-wal.foreign-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(storage_test::ReadBytes(aside[0]), orphan);
}

// Saves written before the store stamped its files: their log is applied as it always was.
TEST(SqliteStoreLog, ASaveAndLogFromBeforeStampsAreStillApplied) {
    storage_test::TempFolder folder;
    const std::string file = SaveIn(folder.Path()).string();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           "PRAGMA journal_mode = WAL;"
                           "CREATE TABLE prefs(key TEXT PRIMARY KEY,"
                           " kind TEXT CHECK(kind IN ('int','float','string')), value NOT NULL);"
                           "PRAGMA user_version = 1;"
                           "INSERT INTO prefs VALUES ('CurrentLevel', 'int', 3);"
                           "PRAGMA wal_checkpoint(TRUNCATE);"
                           "UPDATE prefs SET value = 8;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    // As the game left it when killed: the last change only in the log.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_close(db);
    ASSERT_GT(std::filesystem::file_size(LogIn(folder.Path())), 0u);

    auto store = OpenIn(folder.Path());
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetInt("CurrentLevel"), 8);
    EXPECT_TRUE(storage_test::FilesStartingWith(folder.Path(), "save.db-wal.").empty());
}

// Kills land anywhere: inside a frame's commit, inside a checkpoint, between the two. The save
// then holds one whole frame, at least the last one the game finished saving.
TEST(SqliteStoreLog, AKillAtAnyMomentKeepsOneWholeFrameAndNoLessThanTheLastSaved) {
    std::mt19937 random(20240611);
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        storage_test::TempFolder folder;
        SaveLevel(folder.Path(), 1);
        int acks[2];
        ASSERT_EQ(::pipe(acks), 0);
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(acks[0]);
            std::string error;
            auto store = SqliteStore::Open(folder.Path(), &error);
            if (!store) ::_exit(2);
            for (int level = 2;; ++level) {
                SetLevel(*store, level);
                store->Commit();
                if (::write(acks[1], "s", 1) != 1) ::_exit(3);
            }
        }
        ASSERT_GT(pid, 0);
        ::close(acks[1]);
        const int wanted = std::uniform_int_distribution<int>(1, 300)(random);
        int saved = 1;
        char ack = 0;
        while (saved - 1 < wanted && ::read(acks[0], &ack, 1) == 1) ++saved;
        ::usleep(std::uniform_int_distribution<unsigned>(0, 3000)(random));
        ::kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ::close(acks[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "child exit status " << status;

        engine::LogCapture log;
        auto store = OpenIn(folder.Path());
        ASSERT_NE(store, nullptr);
        const int level = LevelOf(*store);
        EXPECT_GE(level, saved) << "a frame the game had finished saving was lost";
        EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
        EXPECT_TRUE(storage_test::FilesStartingWith(folder.Path(), "save.db-wal.").empty());
    }
}

}  // namespace
