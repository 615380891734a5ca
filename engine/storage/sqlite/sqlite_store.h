// The desktop save: the key-value store kept in <data folder>/save.db, written once per frame.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/storage/file_lock.h"
#include "engine/storage/key_value_store.h"
#include "engine/storage/sqlite/sqlite_statement.h"

struct sqlite3;

namespace engine {

class SqliteStore final : public KeyValueStore {
public:
    static constexpr const char* kFileName = "save.db";
    static constexpr const char* kLockFileName = "save.db.lock";

    // Opens or creates <folder>/save.db and loads every value. A file that is not a save is moved
    // aside (the error is logged) and the store starts empty. Returns null with *error set when
    // the save cannot be used: another running copy holds it, it comes from a newer version, or
    // the folder or file cannot be opened. The caller reports *error and stops.
    static std::unique_ptr<SqliteStore> Open(const std::filesystem::path& folder,
                                             std::string* error);

    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    // Writes everything set or deleted since the last commit in one transaction. A failed commit
    // is logged and retried at the next one, with nothing lost from memory.
    void Commit() override;

    // Commits, closes the file and lets other copies in. Later writes are refused.
    void Close();
    bool IsOpen() const { return db_ != nullptr; }
    const std::filesystem::path& FilePath() const { return file_; }

protected:
    bool OnSet(const std::string& key, const Value& value) override;
    void OnDelete(const std::string& key) override;
    void OnDeleteAll() override;

private:
    enum class Attempt { Ready, NotASave, Failed };
    using Rows = std::vector<std::pair<std::string, Value>>;

    explicit SqliteStore(std::filesystem::path file) : file_(std::move(file)) {}

    bool Lock(std::string* error);
    bool Connect(std::string* error);
    Attempt TryConnect(std::string* why);
    Attempt LoadRows(Rows* rows, std::string* why);
    bool PrepareWrites();
    void Disconnect();

    bool WriteFrame();
    bool Run(SqliteStatement& statement);
    void ReportCommitFailure();
    bool Refuse(const std::string& what) const;

    std::filesystem::path file_;
    FileLock lock_;
    sqlite3* db_ = nullptr;
    SqliteStatement begin_, commit_, upsert_, delete_, deleteAll_;

    // The frame's changes; a key mapped to nothing is deleted.
    std::map<std::string, std::optional<Value>> pending_;
    bool clearPending_ = false;
    bool commitFailing_ = false;
    std::string lastError_;
};

}  // namespace engine
