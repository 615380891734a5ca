// Opening, loading and frame commits of save.db. Keys and values come from outside (a save file
// can be edited), so they only ever reach SQL as bound parameters.
#include "engine/storage/sqlite/sqlite_store.h"

#include <sqlite3.h>

#include <ctime>
#include <system_error>

#include "engine/core/log.h"
#include "engine/storage/sqlite/file_aside.h"
#include "engine/storage/sqlite/save_schema.h"
#include "engine/storage/sqlite/sqlite_value.h"

namespace engine {

std::unique_ptr<SqliteStore> SqliteStore::Open(const std::filesystem::path& folder,
                                               std::string* error) {
    std::error_code fsError;
    std::filesystem::create_directories(folder, fsError);
    if (fsError) {
        *error = "Cannot create the save folder " + folder.string() + ": " + fsError.message();
        return nullptr;
    }
    std::unique_ptr<SqliteStore> store(new SqliteStore(folder / kFileName));
    if (!store->Lock(error) || !store->Connect(error)) return nullptr;
    return store;
}

SqliteStore::~SqliteStore() {
    Close();
}

bool SqliteStore::Lock(std::string* error) {
    switch (lock_.TryLock(file_.parent_path() / kLockFileName, error)) {
        case FileLock::Result::Locked:
            return true;
        case FileLock::Result::Busy:
            *error = file_.string() + " is in use by another running copy of the game";
            return false;
        case FileLock::Result::Failed:
            return false;
    }
    return false;
}

// One retry after moving a damaged file aside, with a fresh file in its place.
bool SqliteStore::Connect(std::string* error) {
    std::string why;
    Attempt attempt = TryConnect(&why);
    if (attempt == Attempt::NotASave) {
        std::filesystem::path movedTo;
        if (!MoveAside(file_, std::time(nullptr), &movedTo, error)) return false;
        Log::Error(file_.string() + " is not a readable save (" + why + "); it was moved to " +
                   movedTo.string() + " and the game starts with no saved progress");
        attempt = TryConnect(&why);
    }
    if (attempt == Attempt::Ready) return true;
    *error = "Cannot use the save " + file_.string() + ": " + why;
    return false;
}

SqliteStore::Attempt SqliteStore::TryConnect(std::string* why) {
    const int rc =
        sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        *why = db_ != nullptr ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        Disconnect();
        return Attempt::Failed;
    }
    sqlite3_extended_result_codes(db_, 1);
    Rows rows;
    Attempt attempt = Attempt::Failed;
    switch (SaveSchema::Prepare(db_, why)) {
        case SaveSchema::Check::Ready:
            attempt = LoadRows(&rows, why);
            break;
        case SaveSchema::Check::NotASave:
            attempt = Attempt::NotASave;
            break;
        case SaveSchema::Check::TooNew:
        case SaveSchema::Check::Failed:
            break;
    }
    if (attempt == Attempt::Ready && !PrepareWrites()) {
        *why = sqlite3_errmsg(db_);
        attempt = Attempt::Failed;
    }
    if (attempt != Attempt::Ready) {
        Disconnect();
        return attempt;
    }
    for (auto& [key, value] : rows) LoadValue(key, std::move(value));
    return Attempt::Ready;
}

// Rows are collected first so that a file found damaged half-way leaves the store empty.
SqliteStore::Attempt SqliteStore::LoadRows(Rows* rows, std::string* why) {
    SqliteStatement select(db_, "SELECT key, kind, value FROM prefs");
    int rc = select.Ok() ? SQLITE_ROW : sqlite3_errcode(db_);
    while (select.Ok() && (rc = select.Step()) == SQLITE_ROW) {
        std::string key = select.ColumnText(0);
        std::optional<Value> value = SqliteValue::Read(select, 1, 2);
        if (value) {
            rows->emplace_back(std::move(key), std::move(*value));
        } else {
            Log::Error(file_.string() + ": the saved value of key \"" + key +
                       "\" is not of its kind \"" + select.ColumnText(1) + "\"; it is ignored");
        }
    }
    if (rc == SQLITE_DONE) return Attempt::Ready;
    *why = sqlite3_errmsg(db_);
    return SaveSchema::IsDamaged(rc) ? Attempt::NotASave : Attempt::Failed;
}

bool SqliteStore::PrepareWrites() {
    begin_ = SqliteStatement(db_, "BEGIN IMMEDIATE");
    commit_ = SqliteStatement(db_, "COMMIT");
    // REPLACE rather than an upsert: an upsert inside the frame's transaction needs a statement
    // journal per row, which made a 50-write commit several times slower.
    upsert_ =
        SqliteStatement(db_, "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)");
    delete_ = SqliteStatement(db_, "DELETE FROM prefs WHERE key = ?1");
    deleteAll_ = SqliteStatement(db_, "DELETE FROM prefs");
    return begin_.Ok() && commit_.Ok() && upsert_.Ok() && delete_.Ok() && deleteAll_.Ok();
}

// Statements go before the connection, or sqlite3_close refuses.
void SqliteStore::Disconnect() {
    begin_ = {};
    commit_ = {};
    upsert_ = {};
    delete_ = {};
    deleteAll_ = {};
    sqlite3_close(db_);
    db_ = nullptr;
}

void SqliteStore::Commit() {
    if (db_ == nullptr || (pending_.empty() && !clearPending_)) return;
    if (!WriteFrame()) {
        ReportCommitFailure();
        return;
    }
    pending_.clear();
    clearPending_ = false;
    if (commitFailing_) Log::Info("Saving to " + file_.string() + " works again");
    commitFailing_ = false;
}

bool SqliteStore::WriteFrame() {
    if (!Run(begin_) || (clearPending_ && !Run(deleteAll_))) return false;
    for (const auto& [key, value] : pending_) {
        SqliteStatement& statement = value ? upsert_ : delete_;
        statement.BindText(1, key);
        if (value) {
            statement.BindText(2, SqliteValue::KindName(*value));
            SqliteValue::Bind(statement, 3, *value);
        }
        if (!Run(statement)) return false;
    }
    return Run(commit_);
}

bool SqliteStore::Run(SqliteStatement& statement) {
    const int rc = statement.Step();
    if (rc != SQLITE_DONE) lastError_ = sqlite3_errmsg(db_);
    statement.Reset();
    return rc == SQLITE_DONE;
}

// The frame's changes stay queued for the next commit; one line per run of failures, not per frame.
void SqliteStore::ReportCommitFailure() {
    if (sqlite3_get_autocommit(db_) == 0) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    if (!commitFailing_) {
        Log::Error("Could not save to " + file_.string() + ": " + lastError_ +
                   "; the game keeps trying every frame");
    }
    commitFailing_ = true;
}

void SqliteStore::Close() {
    if (db_ == nullptr) return;
    Commit();
    if (!pending_.empty() || clearPending_) {
        Log::Error("The last changes could not be saved to " + file_.string() + " and are lost");
    }
    pending_.clear();
    clearPending_ = false;
    Disconnect();
    lock_.Unlock();
}

bool SqliteStore::OnSet(const std::string& key, const Value& value) {
    if (db_ == nullptr) return Refuse("save key \"" + key + "\"");
    pending_[key] = value;
    return true;
}

void SqliteStore::OnDelete(const std::string& key) {
    if (db_ == nullptr) {
        Refuse("delete key \"" + key + "\"");
        return;
    }
    pending_[key] = std::nullopt;
}

void SqliteStore::OnDeleteAll() {
    if (db_ == nullptr) {
        Refuse("delete every key");
        return;
    }
    pending_.clear();
    clearPending_ = true;
}

bool SqliteStore::Refuse(const std::string& what) const {
    Log::Error("Cannot " + what + ": the save " + file_.string() + " is closed");
    return false;
}

}  // namespace engine
