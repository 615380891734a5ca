// Saves that cannot be read are moved aside, never deleted or overwritten, and play starts fresh.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/core/log.h"
#include "engine/storage/sqlite/file_aside.h"
#include "engine/storage/sqlite/sqlite_store.h"
#include "tests/engine/storage/sqlite/sqlite_test_tools.h"
#include "tests/engine/storage/storage_test_tools.h"

namespace {

using engine::LogLevel;
using engine::SqliteStore;

// One way a save can be unreadable. The name ends the test's name, so it must be letters, digits
// or underscores; make writes the save into a folder before the store under test opens it.
struct Damage {
    const char* name;
    std::function<void(const std::filesystem::path& folder)> make;
};

std::filesystem::path SaveIn(const std::filesystem::path& folder) {
    return folder / SqliteStore::kFileName;
}

// A real save with enough rows to span pages, then its table page overwritten.
void DamageATablePage(const std::filesystem::path& folder) {
    {
        // The scope closes the store before the file is read as bytes, so the rows are in save.db
        // itself and not only in its log.
        std::string error;
        auto store = SqliteStore::Open(folder, &error);
        ASSERT_NE(store, nullptr) << error;
        for (int i = 0; i < 500; ++i) store->SetString("key" + std::to_string(i), "value");
    }
    std::string bytes = storage_test::ReadBytes(SaveIn(folder));
    ASSERT_GT(bytes.size(), 8192u);
    // With 4096-byte pages this is page 2, bytes 4096 to 8191. Page 1 keeps its header and schema,
    // so the file still looks like a real save until the table is read.
    bytes.replace(4096, 4096, std::string(4096, '\x5a'));
    storage_test::WriteBytes(SaveIn(folder), bytes);
}

class DamagedSave : public testing::TestWithParam<Damage> {
protected:
    storage_test::TempFolder folder_;
};

TEST_P(DamagedSave, IsMovedAsideLoggedAndReplacedByAnEmptySave) {
    GetParam().make(folder_.Path());
    const std::string original = storage_test::ReadBytes(SaveIn(folder_.Path()));

    // Starts before Open, which does the logging, and after make, which may open a store of its
    // own.
    engine::LogCapture log;
    std::string error;
    auto store = SqliteStore::Open(folder_.Path(), &error);
    ASSERT_NE(store, nullptr) << error;
    // The save with a damaged table page did hold key1, so finding it would mean old rows came
    // through.
    EXPECT_FALSE(store->HasKey("key1"));
    EXPECT_TRUE(
        log.ContainsSubstring(LogLevel::Error, SaveIn(folder_.Path()).string() + " is not"));

    std::vector<std::filesystem::path> aside;
    for (const auto& entry : std::filesystem::directory_iterator(folder_.Path())) {
        // A log moved along with the save would match this prefix too, so one match means the save
        // went aside alone.
        if (entry.path().filename().string().starts_with("save.db.corrupt-")) {
            aside.push_back(entry.path());
        }
    }
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(storage_test::ReadBytes(aside[0]), original);
    EXPECT_TRUE(log.ContainsSubstring(LogLevel::Error, aside[0].string()));

    // The replacement must last: a second Open has to accept it as a good save and find the value
    // in it.
    store->SetInt("fresh", 1);
    store.reset();
    store = SqliteStore::Open(folder_.Path(), &error);
    EXPECT_EQ(store->GetInt("fresh"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, DamagedSave,
    testing::Values(
        Damage{"GarbageBytes",
               [](const std::filesystem::path& folder) {
                   storage_test::WriteBytes(SaveIn(folder), std::string(3000, '\x07') + "not a db");
               }},
        Damage{"HeaderOnly",
               [](const std::filesystem::path& folder) {
                   // The length is given because the text ends in a NUL that belongs to SQLite's
                   // 16-byte magic; without it the string would stop at 15.
                   storage_test::WriteBytes(SaveIn(folder), std::string("SQLite format 3\0", 16));
               }},
        Damage{"AnotherDatabase",
               [](const std::filesystem::path& folder) {
                   ASSERT_TRUE(storage_test::RunSql(SaveIn(folder), "CREATE TABLE scores(x)"));
               }},
        Damage{"PrefsOfAnotherShape",
               [](const std::filesystem::path& folder) {
                   // The table's name and the user_version are those of a real save, so only the
                   // columns can give it away: there is no kind.
                   ASSERT_TRUE(storage_test::RunSql(
                       SaveIn(folder),
                       "CREATE TABLE prefs(key TEXT PRIMARY KEY, value); PRAGMA user_version = 1"));
               }},
        Damage{"DamagedTablePage", DamageATablePage}),
    [](const testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

TEST(DamagedSave, AnEmptyFileIsANewSaveNotADamagedOne) {
    storage_test::TempFolder folder;
    // SQLite itself takes a file of no bytes for a new, empty database.
    storage_test::WriteBytes(SaveIn(folder.Path()), "");
    engine::LogCapture log;
    std::string error;
    auto store = SqliteStore::Open(folder.Path(), &error);
    ASSERT_NE(store, nullptr) << error;
    EXPECT_TRUE(log.Lines().empty());
    store.reset();  // the running game's lock keeps every other connection out
    EXPECT_EQ(storage_test::QueryText(SaveIn(folder.Path()), "PRAGMA user_version"), "1");
}

TEST(FileAside, NamesNeverReuseAnExistingFile) {
    storage_test::TempFolder folder;
    const auto save = SaveIn(folder.Path());
    const std::time_t when = 1700000000;  // 2023-11-14 22:13:20 UTC
    const std::string stamp = save.string() + ".corrupt-20231114T221320Z";

    EXPECT_EQ(engine::AsideName(save, when), stamp);
    storage_test::WriteBytes(stamp, "first");
    EXPECT_EQ(engine::AsideName(save, when), stamp + "-2");
    // A log alone is enough to rule out -2: a save moved to that name would lie beside a log that
    // is not its own.
    storage_test::WriteBytes(stamp + "-2-wal", "a log without its database");
    EXPECT_EQ(engine::AsideName(save, when), stamp + "-3");

    storage_test::WriteBytes(save, "second");
    storage_test::WriteBytes(save.string() + "-wal", "its log");
    std::filesystem::path movedTo;
    std::string error;
    ASSERT_TRUE(engine::MoveAside(save, when, &movedTo, &error)) << error;
    EXPECT_EQ(movedTo, stamp + "-3");
    EXPECT_EQ(storage_test::ReadBytes(movedTo), "second");
    // The log takes the save's new name plus -wal, so SQLite would still find the two together.
    EXPECT_EQ(storage_test::ReadBytes(stamp + "-3-wal"), "its log");
    EXPECT_EQ(storage_test::ReadBytes(stamp), "first");
    EXPECT_FALSE(std::filesystem::exists(save));
}

}  // namespace
