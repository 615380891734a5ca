// Shared by the SQLite save tests: raw SQL on a save file behind the store's back, a game that
// dies without closing its save, a look at the folder, and a run without root's rights.
#pragma once

#include <grp.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/storage/sqlite/sqlite_store.h"
#include "tests/engine/storage/storage_test_tools.h"

namespace storage_test {

// The save in that folder, or null after a test failure naming the store's error.
inline std::unique_ptr<engine::SqliteStore> OpenOrFail(const std::filesystem::path& folder) {
    std::string error;
    auto store = engine::SqliteStore::Open(folder, &error);
    EXPECT_NE(store, nullptr) << error;
    return store;
}

// Runs fixed SQL on a file behind the store's back, to build files the store did not write.
inline bool RunSql(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    bool ok = sqlite3_open(file.c_str(), &db) == SQLITE_OK &&
              sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

// The first column of the first row of a query, as text; empty when there is no row.
inline std::string QueryText(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    sqlite3_stmt* query = nullptr;
    std::string text;
    if (sqlite3_open(file.c_str(), &db) == SQLITE_OK &&
        sqlite3_prepare_v2(db, sql.c_str(), -1, &query, nullptr) == SQLITE_OK &&
        sqlite3_step(query) == SQLITE_ROW) {
        text = reinterpret_cast<const char*>(sqlite3_column_text(query, 0));
    }
    sqlite3_finalize(query);
    sqlite3_close(db);
    return text;
}

// Plays in a child process that then dies without closing the save, as a killed game does: no
// commit at close, no checkpoint, the log left beside the file. Returns 0, or 2 when the save
// could not be opened.
inline int PlayThenDie(const std::filesystem::path& folder,
                       const std::function<void(engine::SqliteStore&)>& play) {
    return RunInChild([&] {
        std::string error;
        std::unique_ptr<engine::SqliteStore> store = engine::SqliteStore::Open(folder, &error);
        if (!store) return 2;
        play(*store);
        ::_exit(0);
    });
}

// The names in a folder, sorted.
inline std::vector<std::string> NamesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The names in a folder that start with prefix.
inline std::vector<std::filesystem::path> FilesStartingWith(const std::filesystem::path& folder,
                                                            const std::string& prefix) {
    std::vector<std::filesystem::path> files;
    for (const std::string& name : NamesIn(folder)) {
        if (name.starts_with(prefix)) files.push_back(folder / name);
    }
    return files;
}

// The exit code of body run in a child process as a user whom file modes bind: "nobody" when the
// tests run as root, who may write to read-only files; kCannotDropRoot when that fails.
constexpr int kCannotDropRoot = 77;
inline int RunWithoutRoot(const std::function<int()>& body) {
    return RunInChild([&] {
        if (::geteuid() == 0) {
            const gid_t nobody = 65534;
            if (::setgroups(0, nullptr) != 0 || ::setgid(nobody) != 0 || ::setuid(nobody) != 0) {
                return kCannotDropRoot;
            }
        }
        return body();
    });
}

}  // namespace storage_test
