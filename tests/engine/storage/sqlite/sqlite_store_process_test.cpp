// The save against other processes: a killed game keeps its committed frames, two running copies
// never share one save whatever files are deleted, and a save that cannot be written is refused.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/storage/sqlite/sqlite_store.h"
#include "tests/engine/storage/sqlite/sqlite_test_tools.h"
#include "tests/engine/storage/storage_test_tools.h"

namespace {

using engine::SqliteStore;

// Gives the exact text Open must report while another copy holds the save. The tests compare the
// whole string, so a change to the store's wording has to be made here as well.
std::string InUseMessage(const std::filesystem::path& folder) {
    return (folder / SqliteStore::kFileName).string() +
           " is in use by another running copy of the game";
}

// The first copy of the game, with one frame committed.
std::unique_ptr<SqliteStore> OpenFirstCopy(const std::filesystem::path& folder) {
    // EXPECT is used because gtest's ASSERT macros need a function returning void. A failed open
    // therefore comes back as null, and each caller stops on that with its own ASSERT_NE.
    std::string error;
    auto first = SqliteStore::Open(folder, &error);
    EXPECT_NE(first, nullptr) << error;
    if (first) {
        first->SetInt("owner", 1);
        first->Commit();
    }
    return first;
}

// 0 when a second process is refused with the in-use message; 1 when it opened, 2 for another message.
int SecondCopyInAChild(const std::filesystem::path& folder) {
    // The expected text is built before the fork. A gtest failure inside the child would not reach
    // the parent, so the outcome travels back as the exit code alone.
    const std::string expected = InUseMessage(folder);
    return storage_test::RunInChild([&] {
        std::string childError;
        if (SqliteStore::Open(folder, &childError)) return 1;
        return childError == expected ? 0 : 2;
    });
}

TEST(SqliteStoreProcess, KillRightAfterACommitKeepsThatFrameOnly) {
    storage_test::TempFolder folder;
    // The pipe carries one byte, sent once the 30 commits and the two uncommitted writes are done.
    // Without it the kill could land before the last commit and the expected values would depend
    // on timing.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t pid = ::fork();
    // The child leaves through _exit or the kill, never by returning. Otherwise it would run the
    // rest of the test and its copy of TempFolder would delete the folder the parent still needs.
    if (pid == 0) {
        ::close(ready[0]);
        std::string error;
        auto store = SqliteStore::Open(folder.Path(), &error);
        if (!store) ::_exit(2);
        // The last round commits frame 30 and ratio 30 / 30.0f, which is exactly 1.0f, so the
        // parent can compare the float without a tolerance.
        for (int frame = 1; frame <= 30; ++frame) {
            store->SetInt("frame", frame);
            store->SetFloat("ratio", frame / 30.0f);
            store->Commit();
        }
        // Both writes come after the last commit: one changes an existing key, the other adds a
        // new one. Neither may be found after the kill.
        store->SetInt("frame", 31);
        store->SetString("uncommitted", "lost");
        const char signal = 'k';
        // After this byte the child stays in pause with its store open. Returning instead would
        // destroy the store, and that saves pending changes.
        if (::write(ready[1], &signal, 1) != 1) ::_exit(3);
        ::pause();
        ::_exit(4);
    }
    ASSERT_GT(pid, 0);
    ::close(ready[1]);
    char signal = 0;
    // If the child exits early, read returns 0 instead of blocking, because the parent has already
    // closed its own write end. The result is checked after the child has been killed and reaped,
    // so a failure leaves no process behind.
    const bool childReady = ::read(ready[0], &signal, 1) == 1;
    ::close(ready[0]);
    ::kill(pid, SIGKILL);
    int status = 0;
    // Waiting makes sure the process is gone, and its file lock with it, before this process opens
    // the same save.
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    // The number shown is the raw wait status, not the exit code: on Linux, an exit with 2 appears
    // as 512.
    ASSERT_TRUE(childReady) << "child exit status " << status;
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    std::string error;
    auto store = SqliteStore::Open(folder.Path(), &error);
    ASSERT_NE(store, nullptr) << error;
    // 31 here would mean that an uncommitted write had reached the file.
    EXPECT_EQ(store->GetInt("frame"), 30);
    EXPECT_EQ(store->GetFloat("ratio"), 1.0f);
    EXPECT_FALSE(store->HasKey("uncommitted"));
}

TEST(SqliteStoreProcess, SecondCopyIsRefusedWhileTheFirstRuns) {
    storage_test::TempFolder folder;
    auto first = OpenFirstCopy(folder.Path());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(SecondCopyInAChild(folder.Path()), 0) << "1: opened, 2: another message";

    // In one process too: each open takes the lock through a new file description.
    std::string error;
    EXPECT_EQ(SqliteStore::Open(folder.Path(), &error), nullptr);
    EXPECT_EQ(error, InUseMessage(folder.Path()));
    // The two refused opens must leave the running copy's store usable.
    EXPECT_EQ(first->GetInt("owner"), 1);

    // The object stays alive after Close, so the child's successful open shows that Close itself
    // gives up the lock, not the destructor.
    first->Close();
    const int opened = storage_test::RunInChild([&] {
        std::string childError;
        auto store = SqliteStore::Open(folder.Path(), &childError);
        return store && store->GetInt("owner") == 1 ? 0 : 1;
    });
    EXPECT_EQ(opened, 0);
}

// The lock lives in the database file itself: deleting the files beside it lets no second copy in.
TEST(SqliteStoreProcess, SecondCopyIsRefusedWhateverFilesBesideTheSaveAreDeleted) {
    storage_test::TempFolder folder;
    auto first = OpenFirstCopy(folder.Path());
    ASSERT_NE(first, nullptr);
    // Removing a name that does not exist is no error, so the loop works whether or not the store
    // made these files. The -wal file is not in the list, since in WAL mode it can hold commits
    // not yet copied into the database.
    for (const char* beside : {"save.db.lock", "save.db-shm"}) {
        std::filesystem::remove(folder / beside);
    }
    EXPECT_EQ(SecondCopyInAChild(folder.Path()), 0) << "1: opened, 2: another message";
    // The value 2 differs from the 1 committed at the start, so reading it back proves that a
    // write made after the deletions reached the save. Close stores it without a separate Commit.
    first->SetInt("owner", 2);
    first->Close();
    std::string error;
    auto store = SqliteStore::Open(folder.Path(), &error);
    ASSERT_NE(store, nullptr) << error;
    EXPECT_EQ(store->GetInt("owner"), 2);
}

TEST(SqliteStoreProcess, AStrayLockFileOfAnOlderBuildDoesNotBlockAStart) {
    storage_test::TempFolder folder;
    // The file is empty and nobody holds a lock on it. Its mere presence must not count as a
    // running copy.
    storage_test::WriteBytes(folder / "save.db.lock", "");
    std::string error;
    auto store = SqliteStore::Open(folder.Path(), &error);
    ASSERT_NE(store, nullptr) << error;
    store->SetInt("started", 1);
    // Close has to come before the assignment below: the new Open runs before the old store is
    // destroyed, and would find the save still locked.
    store->Close();
    store = SqliteStore::Open(folder.Path(), &error);
    ASSERT_NE(store, nullptr) << error;
    EXPECT_EQ(store->GetInt("started"), 1);
}

// Playing a whole session unsaved is worse than not starting: a save that cannot be written is
// refused at start, with the file named.
TEST(SqliteStoreProcess, AReadOnlySaveFileIsRefusedAtStart) {
    storage_test::TempFolder folder;
    {
        // The block ends the store's life, which saves the level and releases the file before its
        // mode is changed.
        std::string error;
        auto store = SqliteStore::Open(folder.Path(), &error);
        ASSERT_NE(store, nullptr) << error;
        store->SetInt("CurrentLevel", 3);
    }
    const auto save = folder / SqliteStore::kFileName;
    namespace fs = std::filesystem;
    // mkdtemp makes a folder for its owner alone. Opening it to everyone leaves the file's own
    // mode as the one obstacle for the child's user.
    fs::permissions(folder.Path(), fs::perms::all);
    fs::permissions(save, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const std::string bytes = storage_test::ReadBytes(save);

    // Root may write to read-only files, so the child gives up root first. Its body must not
    // return 77, which is kCannotDropRoot.
    const int refused = storage_test::RunWithoutRoot([&] {
        std::string error;
        if (SqliteStore::Open(folder.Path(), &error)) return 1;
        const bool clear = error.find(save.string()) != std::string::npos &&
                           error.find("read-only") != std::string::npos;
        if (!clear) std::fprintf(stderr, "message: %s\n", error.c_str());
        return clear ? 0 : 2;
    });
    if (refused == storage_test::kCannotDropRoot) GTEST_SKIP() << "cannot run as nobody";
    EXPECT_EQ(refused, 0) << "1: opened, 2: a message that does not name the file as read-only";
    // A refused open may neither change the save nor leave a log, index or lock file beside it.
    EXPECT_EQ(storage_test::ReadBytes(save), bytes);
    EXPECT_EQ(storage_test::NamesIn(folder.Path()), std::vector<std::string>{"save.db"});
}

TEST(SqliteStoreProcess, AReadOnlySaveFolderIsRefusedAtStart) {
    namespace fs = std::filesystem;
    // The two rounds cover opening an existing save and creating a new one, which can fail at
    // different steps.
    for (const bool withSave : {true, false}) {
        SCOPED_TRACE(withSave ? "a save in it" : "no save yet");
        storage_test::TempFolder folder;
        if (withSave) {
            std::string error;
            auto store = SqliteStore::Open(folder.Path(), &error);
            ASSERT_NE(store, nullptr) << error;
            store->SetInt("CurrentLevel", 3);
            store->Close();
            // The save itself is writable by everyone here, so a refusal can come from the
            // folder's mode alone. SQLite's WAL mode needs to create files beside the database.
            fs::permissions(folder / SqliteStore::kFileName, fs::perms::all);
        }
        fs::permissions(folder.Path(), fs::perms::owner_read | fs::perms::owner_exec |
                                           fs::perms::group_read | fs::perms::group_exec |
                                           fs::perms::others_read | fs::perms::others_exec);
        const std::string save = (folder / SqliteStore::kFileName).string();
        const int refused = storage_test::RunWithoutRoot([&] {
            std::string error;
            if (SqliteStore::Open(folder.Path(), &error)) return 1;
            const bool clear = error.find(save) != std::string::npos;
            if (!clear) std::fprintf(stderr, "message: %s\n", error.c_str());
            return clear ? 0 : 2;
        });
        // Write permission returns before any exit from the round, because TempFolder cannot
        // delete the save from a folder it may not write to.
        fs::permissions(folder.Path(), fs::perms::owner_all);
        // The skip returns from the whole test, so the round without a save does not run either.
        if (refused == storage_test::kCannotDropRoot) GTEST_SKIP() << "cannot run as nobody";
        EXPECT_EQ(refused, 0) << "1: opened, 2: a message that does not name the save";
    }
}

}  // namespace
