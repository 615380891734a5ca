// The desktop save across restarts: values, kinds, deletes, and what reaches the file when.
#include "engine/storage/sqlite/sqlite_store.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "tests/engine/storage/sqlite/full_disk_vfs.h"
#include "tests/engine/storage/sqlite/sqlite_test_tools.h"
#include "tests/engine/storage/storage_test_tools.h"

namespace {

using engine::KeyValueStore;
using engine::LogLevel;
using engine::SqliteStore;
using engine::ValueKind;

// Each test gets a new fixture and so an empty folder of its own. Opening that folder again within
// a test stands for restarting the game.
class SqliteStoreTest : public testing::Test {
protected:
    // A failed open is recorded as a test failure and gives null. An earlier store on the folder
    // must be closed or destroyed first, or its lock makes this open fail.
    std::unique_ptr<SqliteStore> Open() { return storage_test::OpenOrFail(folder_.Path()); }

    // As a fixture member the folder outlives the stores held in a test body, so they can still
    // save when they are destroyed.
    storage_test::TempFolder folder_;
};

// Same kind and same bits: a float must come back as the very pattern that was saved.
void ExpectSame(const KeyValueStore& store, const std::string& key,
                const KeyValueStore::Value& expected) {
    SCOPED_TRACE("key \"" + key + "\"");
    // The cast relies on the variant's alternatives standing in the same order as the ValueKind
    // enumerators; reordering either breaks it. A failure here leaves this helper, not the calling
    // test.
    ASSERT_EQ(store.KindOf(key), static_cast<ValueKind>(expected.index()));
    if (const auto* number = std::get_if<int32_t>(&expected)) {
        EXPECT_EQ(store.GetInt(key), *number);
    } else if (const auto* real = std::get_if<float>(&expected)) {
        // Comparing floats by value would reject a correct NaN, which never equals itself, and
        // would accept 0.0 in place of -0.0.
        EXPECT_EQ(std::bit_cast<uint32_t>(store.GetFloat(key)), std::bit_cast<uint32_t>(*real));
    } else {
        EXPECT_EQ(store.GetString(key), std::get<std::string>(expected));
    }
}

// The setter is chosen by the alternative the value holds, so the kind saved is the kind
// ExpectSame later asks for.
void Write(KeyValueStore& store, const std::string& key, const KeyValueStore::Value& value) {
    if (const auto* number = std::get_if<int32_t>(&value)) {
        ASSERT_TRUE(store.SetInt(key, *number));
    } else if (const auto* real = std::get_if<float>(&value)) {
        ASSERT_TRUE(store.SetFloat(key, *real));
    } else {
        ASSERT_TRUE(store.SetString(key, std::get<std::string>(value)));
    }
}

TEST_F(SqliteStoreTest, ValuesAndKindsSurviveReopening) {
    using Limits = std::numeric_limits<float>;
    // The values sit at the edges of each kind. "42" must stay text and 3.0f must stay a float;
    // the explicit length 3 keeps the zero byte, where a plain literal would end after "a". The
    // quotes and SQL in a key and a value must be stored as data, and the empty key is a valid
    // one.
    const std::vector<std::pair<std::string, KeyValueStore::Value>> cases = {
        {"CurrentLevel", int32_t{12}},
        {"int min", std::numeric_limits<int32_t>::min()},
        {"int max", std::numeric_limits<int32_t>::max()},
        {"CurrentModelRatio", 13.0f / 22.0f},
        {"negative zero", -0.0f},
        {"smallest denormal", Limits::denorm_min()},
        {"largest float", Limits::max()},
        {"infinity", -Limits::infinity()},
        {"nan with payload", std::bit_cast<float>(uint32_t{0x7fc12345})},
        {"whole float", 3.0f},
        {"digits as text", std::string("42")},
        {"empty text", std::string()},
        {"unicode text", std::string("Bina bitti \xC3\xA7\xC3\xBC \xF0\x9F\x8F\x97")},
        {"zero byte inside", std::string("a\0b", 3)},
        {"it's'; DROP TABLE prefs; --", std::string("'); DELETE FROM prefs; --")},
        {"", int32_t{5}},
        {"long text", std::string(1 << 20, 'x')},
    };
    {
        // The first store has to go before the second opens, both to free the lock and to make the
        // values below come from the file.
        auto store = Open();
        ASSERT_NE(store, nullptr);
        for (const auto& [key, value] : cases) Write(*store, key, value);
        store->Commit();
    }
    auto store = Open();
    ASSERT_NE(store, nullptr);
    for (const auto& [key, value] : cases) ExpectSame(*store, key, value);
}

TEST_F(SqliteStoreTest, DeletesAreSavedToo) {
    {
        auto store = Open();
        store->SetInt("a", 1);
        store->SetInt("b", 2);
        store->SetInt("c", 3);
        store->Commit();
        // The key is already in the file from the first commit, so this checks that a row is
        // removed, not merely that a pending write is dropped.
        store->DeleteKey("a");
        store->Commit();
    }
    {
        auto store = Open();
        EXPECT_FALSE(store->HasKey("a"));
        EXPECT_EQ(store->GetInt("b"), 2);
        // The delete and the new key share one commit and must be applied in this order; the other
        // way round, "d" would be lost as well.
        store->DeleteAll();
        store->SetString("d", "after");
        store->Commit();
    }
    auto store = Open();
    EXPECT_FALSE(store->HasKey("b"));
    EXPECT_FALSE(store->HasKey("c"));
    EXPECT_EQ(store->GetString("d"), "after");
}

TEST_F(SqliteStoreTest, LastFrameIsSavedWhenTheStoreGoesAway) {
    {
        auto store = Open();
        store->SetInt("committed", 1);
        store->Commit();
        // One added key and one deleted key are left pending without a Commit. The store's
        // destructor has to save both kinds of change.
        store->SetInt("never committed", 2);
        store->DeleteKey("committed");
    }
    auto store = Open();
    EXPECT_FALSE(store->HasKey("committed"));
    EXPECT_EQ(store->GetInt("never committed"), 2);
}

// A process killed after frames ending at the given wall times keeps what the spaced commits wrote.
TEST_F(SqliteStoreTest, FramesCloserThanTheSpacingShareTheNextCommit) {
    const double gap = SqliteStore::kCommitSpacing;
    struct Case {
        std::vector<double> frameEnds;
        int saved;  // the frame whose value survives the kill (frames count from 1)
    };
    // The first frame commits at once, and the spacing then runs from the last commit, not on a
    // fixed grid. In the four-frame case 0 and 1.5 gaps commit, 2.0 is just 0.5 after that and
    // waits, and 2.6 is 1.1 after it and commits, so frame 4 survives. A grid at whole gaps would
    // have kept frame 3.
    const Case cases[] = {
        {{0.0}, 1},
        {{0.0, 0.2 * gap}, 1},
        {{0.0, 0.2 * gap, 0.9 * gap}, 1},
        {{0.0, 0.2 * gap, 1.1 * gap}, 3},
        {{0.0, 1.5 * gap, 2.0 * gap, 2.6 * gap}, 4},
        // A clock that went back commits rather than waiting for it to catch up.
        {{1.0, 0.5}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("frames " + std::to_string(c.frameEnds.size()) + ", saved " + std::to_string(c.saved));
        // Each case starts without a save, so a value from the case before cannot pass for this
        // one's. A missing file is no error here.
        std::filesystem::remove_all(folder_.Path() / SqliteStore::kFileName);
        const pid_t pid = ::fork();
        // The child ends with _exit, which skips the store's destructor. A normal end would save
        // the last frame and every case would keep its final value.
        if (pid == 0) {
            std::string error;
            auto store = SqliteStore::Open(folder_.Path(), &error);
            if (!store) ::_exit(2);
            for (size_t frame = 0; frame < c.frameEnds.size(); ++frame) {
                store->SetInt("frame", static_cast<int32_t>(frame + 1));
                // The time is passed in, so the cases need no sleeping and do not depend on how
                // fast the machine runs.
                store->CommitFrame(c.frameEnds[frame]);
            }
            ::_exit(0);
        }
        ASSERT_GT(pid, 0);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        // An exit code of 2 means the child could not open the save, in which case the value below
        // would say nothing about spacing.
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        auto store = Open();
        EXPECT_EQ(store->GetInt("frame"), c.saved);
        store->Close();
        // The next case creates a new database under the same name, and a log left over from this
        // one must not lie beside it.
        std::filesystem::remove(folder_.Path() / (std::string(SqliteStore::kFileName) + "-wal"));
    }
}

TEST_F(SqliteStoreTest, ClosedStoreRefusesWritesButStillReads) {
    auto store = Open();
    store->SetInt("kept", 4);
    store->Close();
    EXPECT_FALSE(store->IsOpen());

    engine::LogCapture log;
    EXPECT_FALSE(store->SetInt("late", 1));
    // The error has to name the refused key, so that a lost write can be traced to its caller.
    EXPECT_TRUE(log.ContainsSubstring(LogLevel::Error, "\"late\""));
    EXPECT_TRUE(log.ContainsSubstring(LogLevel::Error, "is closed"));
    // A refused write must not change the values in memory either, or the game would read
    // something that is never saved.
    EXPECT_FALSE(store->HasKey("late"));
    EXPECT_EQ(store->GetInt("kept"), 4);

    // Assigning over the old store works here because Close has already released the save.
    store = Open();
    EXPECT_EQ(store->GetInt("kept"), 4);
    EXPECT_FALSE(store->HasKey("late"));
}

TEST_F(SqliteStoreTest, FailedCommitIsLoggedOnceAndRetriedNextFrame) {
    // Declared first: the failing disk outlives the store on it.
    storage_test::FullDiskVfs disk;
    auto store = Open();
    ASSERT_NE(store, nullptr);
    // The failures start after Open, so the database is set up normally and just the commits are
    // hit.
    disk.FailWritesWith(SQLITE_IOERR_WRITE);

    engine::LogCapture log;
    store->SetInt("frame", 1);
    store->Commit();
    store->SetInt("frame", 2);
    store->SetString("second", "yes");
    store->Commit();
    // Two commits failed but one line is expected; an error for every frame would flood the log.
    // All captured lines count, so any other message breaks this check too.
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.ContainsSubstring(LogLevel::Error,
                                      "Could not save to " + (folder_ / "save.db").string()));
    // Reads keep giving the newest value while the file lags behind.
    EXPECT_EQ(store->GetInt("frame"), 2);

    disk.FailWritesWith(SQLITE_OK);
    // Nothing was set since the last failure, so this commit has work to do just because the
    // failed changes stayed pending. Both "frame" and "second" must be among them.
    store->Commit();
    EXPECT_TRUE(log.ContainsSubstring(LogLevel::Info, "works again"));
    // The store is destroyed first, since the next Open runs before an assignment would let go of
    // the old one.
    store.reset();
    store = Open();
    EXPECT_EQ(store->GetInt("frame"), 2);
    EXPECT_EQ(store->GetString("second"), "yes");
}

TEST_F(SqliteStoreTest, SaveFileIsAVersionedWalDatabase) {
    // The temporary store dies at the end of this statement, which writes the value and frees the
    // file for the queries below.
    Open()->SetFloat("ratio", 0.5f);
    const auto file = folder_ / SqliteStore::kFileName;
    using storage_test::QueryText;
    EXPECT_EQ(QueryText(file, "PRAGMA user_version"), "1");
    // SQLite keeps WAL mode in the database file, so a new connection that never asked for it
    // still reports it.
    EXPECT_EQ(QueryText(file, "PRAGMA journal_mode"), "wal");
    EXPECT_EQ(QueryText(file, "SELECT kind FROM prefs WHERE key = 'ratio'"), "float");
}

TEST_F(SqliteStoreTest, RowsThatAreNotTheirKindAreSkippedAndNamed) {
    // This also creates the prefs table, which the raw INSERT below needs.
    Open()->SetInt("good", 1);
    // Every row breaks the match between kind and value in its own way: 5000000000 is above the
    // int32 limit of 2147483647, 12 is a number under the string kind, and the last row has no
    // kind. The 1.5 stored as an SQL real is expected to be refused as well.
    ASSERT_TRUE(
        storage_test::RunSql(folder_ / SqliteStore::kFileName,
                             "INSERT INTO prefs VALUES ('text as int', 'int', 'abc'),"
                             " ('too big', 'int', 5000000000), ('real as float', 'float', 1.5),"
                             " ('number as string', 'string', 12), ('kindless', NULL, 1)"));

    // Capturing starts before Open so that messages logged while the rows are loaded are caught.
    engine::LogCapture log;
    auto store = Open();
    // Bad rows must cost neither the start nor the good rows beside them.
    EXPECT_EQ(store->GetInt("good"), 1);
    for (const char* key :
         {"text as int", "too big", "real as float", "number as string", "kindless"}) {
        EXPECT_FALSE(store->HasKey(key)) << key;
        EXPECT_TRUE(log.ContainsSubstring(LogLevel::Error, std::string("\"") + key + "\"")) << key;
    }
}

TEST_F(SqliteStoreTest, SaveOfANewerVersionIsRefusedAndLeftAlone) {
    const auto file = folder_ / SqliteStore::kFileName;
    // The store writes user_version 1, so 2 stands for a save from a later game. The table is
    // there, which leaves the version as the reason to refuse.
    ASSERT_TRUE(storage_test::RunSql(file,
                                     "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT, value "
                                     "NOT NULL); PRAGMA user_version = 2;"));
    const std::string bytes = storage_test::ReadBytes(file);

    std::string error;
    EXPECT_EQ(SqliteStore::Open(folder_.Path(), &error), nullptr);
    EXPECT_NE(error.find(file.string()), std::string::npos) << error;
    EXPECT_NE(error.find("newer version"), std::string::npos) << error;
    // The version has to be checked before anything is written. Even switching the file to WAL
    // mode would change its header and fail this comparison.
    EXPECT_EQ(storage_test::ReadBytes(file), bytes);
    EXPECT_EQ(storage_test::NamesIn(folder_.Path()), std::vector<std::string>{"save.db"});
}

}  // namespace
