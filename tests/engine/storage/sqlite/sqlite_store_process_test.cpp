// The save against other processes: a killed game keeps its committed frames, and two running
// copies never share one save.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>

#include "engine/storage/sqlite/sqlite_store.h"
#include "tests/engine/storage/storage_test_tools.h"

namespace {

using engine::SqliteStore;

std::string InUseMessage(const std::filesystem::path& folder) {
    return (folder / SqliteStore::kFileName).string() +
           " is in use by another running copy of the game";
}

TEST(SqliteStoreProcess, KillRightAfterACommitKeepsThatFrameOnly) {
    storage_test::TempFolder folder;
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(ready[0]);
        std::string error;
        auto store = SqliteStore::Open(folder.Path(), &error);
        if (!store) ::_exit(2);
        for (int frame = 1; frame <= 30; ++frame) {
            store->SetInt("frame", frame);
            store->SetFloat("ratio", frame / 30.0f);
            store->Commit();
        }
        store->SetInt("frame", 31);
        store->SetString("uncommitted", "lost");
        const char signal = 'k';
        if (::write(ready[1], &signal, 1) != 1) ::_exit(3);
        ::pause();
        ::_exit(4);
    }
    ASSERT_GT(pid, 0);
    ::close(ready[1]);
    char signal = 0;
    const bool childReady = ::read(ready[0], &signal, 1) == 1;
    ::close(ready[0]);
    ::kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(childReady) << "child exit status " << status;
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    std::string error;
    auto store = SqliteStore::Open(folder.Path(), &error);
    ASSERT_NE(store, nullptr) << error;
    EXPECT_EQ(store->GetInt("frame"), 30);
    EXPECT_EQ(store->GetFloat("ratio"), 1.0f);
    EXPECT_FALSE(store->HasKey("uncommitted"));
}

TEST(SqliteStoreProcess, SecondCopyIsRefusedWhileTheFirstRuns) {
    storage_test::TempFolder folder;
    std::string error;
    auto first = SqliteStore::Open(folder.Path(), &error);
    ASSERT_NE(first, nullptr) << error;
    first->SetInt("owner", 1);
    first->Commit();

    const std::string expected = InUseMessage(folder.Path());
    const int refused = storage_test::RunInChild([&] {
        std::string childError;
        if (SqliteStore::Open(folder.Path(), &childError)) return 1;
        return childError == expected ? 0 : 2;
    });
    EXPECT_EQ(refused, 0) << "1: opened, 2: another message";

    // In one process too: each open takes the lock through a new file description.
    EXPECT_EQ(SqliteStore::Open(folder.Path(), &error), nullptr);
    EXPECT_EQ(error, expected);
    EXPECT_EQ(first->GetInt("owner"), 1);

    first->Close();
    const int opened = storage_test::RunInChild([&] {
        std::string childError;
        auto store = SqliteStore::Open(folder.Path(), &childError);
        return store && store->GetInt("owner") == 1 ? 0 : 1;
    });
    EXPECT_EQ(opened, 0);
}

}  // namespace
