// Opening, loading, frame commits and checkpoints of save.db. Keys and values come from outside (a
// save file can be edited), so they only ever reach SQL as bound parameters.
//
// The file is opened in exclusive locking mode and locked by a write transaction at once: the
// lock lives in the database file for as long as the game runs, so no second copy gets in
// whatever files beside it are deleted, and the log's index stays in memory (no "-shm" file).
// SQLite's own checkpoints are off; the store's checkpoints stamp the file anew each time (see
// save_log.h), keep the log small and run before a commit is given up on a full disk.
#include "engine/storage/sqlite/sqlite_store.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <system_error>

#include "engine/core/log.h"
#include "engine/storage/sqlite/file_aside.h"
#include "engine/storage/sqlite/save_log.h"
#include "engine/storage/sqlite/save_schema.h"
#include "engine/storage/sqlite/sqlite_value.h"

namespace engine {
namespace {

// The lock file of older builds, and the log index of non-exclusive connections: neither is used
// any more, and neither holds saved data.
constexpr const char* kLeftovers[] = {".lock", "-shm"};

// The attempts at one open: a damaged file moved aside, then a foreign log, then the real one.
constexpr int kOpenAttempts = 3;

std::filesystem::path WithSuffix(const std::filesystem::path& file, const char* suffix) {
    std::filesystem::path named = file;
    named += suffix;
    return named;
}

uint32_t BigEndian(const unsigned char* bytes) {
    return uint32_t{bytes[0]} << 24 | uint32_t{bytes[1]} << 16 | uint32_t{bytes[2]} << 8 |
           uint32_t{bytes[3]};
}

std::string WhyNotWritable(const std::string& what, int reason) {
    if (reason == EROFS) return what + " is on a read-only file system";
    return what + " is read-only (" + std::strerror(reason) + ")";
}

}  // namespace

std::unique_ptr<SqliteStore> SqliteStore::Open(const std::filesystem::path& folder,
                                               std::string* error) {
    std::error_code fsError;
    std::filesystem::create_directories(folder, fsError);
    if (fsError) {
        *error = "Cannot create the save folder " + folder.string() + ": " + fsError.message();
        return nullptr;
    }
    std::unique_ptr<SqliteStore> store(new SqliteStore(folder / kFileName));
    if (!store->Connect(error)) return nullptr;
    return store;
}

SqliteStore::~SqliteStore() {
    Close();
}

std::filesystem::path SqliteStore::LogPath() const {
    return WithSuffix(file_, "-wal");
}

bool SqliteStore::Connect(std::string* error) {
    std::string why;
    for (int attempt = 0; attempt < kOpenAttempts; ++attempt) {
        switch (TryConnect(&why)) {
            case Attempt::Ready:
                return true;
            case Attempt::InUse:
                *error = file_.string() + " is in use by another running copy of the game";
                return false;
            case Attempt::NotASave: {
                std::filesystem::path movedTo;
                if (!MoveAside(file_, std::time(nullptr), &movedTo, error)) return false;
                Log::Error(file_.string() + " is not a readable save (" + why +
                           "); it was moved to " + movedTo.string() +
                           " and the game starts with no saved progress");
                continue;
            }
            case Attempt::ForeignLog:
                continue;  // moved aside and said so; the file opens on its own now
            case Attempt::Failed:
                break;
        }
        break;
    }
    *error = "Cannot use the save " + file_.string() + ": " + why;
    return false;
}

SqliteStore::Attempt SqliteStore::TryConnect(std::string* why) {
    if (!CheckWritable(why) || !MoveOrphanLogAside(why)) return Attempt::Failed;
    const int rc =
        sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        *why = db_ != nullptr ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        Disconnect();
        return Attempt::Failed;
    }
    sqlite3_extended_result_codes(db_, 1);
    // SQLite falls back to reading a file it may not write; a save that cannot be kept is refused.
    if (sqlite3_db_readonly(db_, "main") == 1) {
        *why = "the file is read-only";
        Disconnect();
        return Attempt::Failed;
    }
    // Until the log is known to be this file's, closing must neither apply it nor delete it.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // Replaces SQLite's own checkpoints, which would not stamp the file.
    sqlite3_wal_hook(db_, &SqliteStore::OnLogWritten, this);

    Attempt attempt = TakeLock(why);
    const bool locked = attempt == Attempt::Ready;
    if (attempt == Attempt::Ready) attempt = CheckLog(why);
    Rows rows;
    if (attempt == Attempt::Ready) {
        switch (SaveSchema::Prepare(db_, why)) {
            case SaveSchema::Check::Ready:
                attempt = LoadRows(&rows, why);
                break;
            case SaveSchema::Check::NotASave:
                attempt = Attempt::NotASave;
                break;
            case SaveSchema::Check::TooNew:
            case SaveSchema::Check::Failed:
                attempt = Attempt::Failed;
                break;
        }
    }
    if (attempt == Attempt::Ready && !PrepareWrites()) {
        *why = sqlite3_errmsg(db_);
        attempt = Attempt::Failed;
    }
    if (attempt == Attempt::Ready) attempt = StampAtStart(why);
    if (attempt != Attempt::Ready) {
        // An empty log SQLite made on the way is ours to remove while the lock is held; a close
        // without checkpoint would leave it behind.
        if (locked) RemoveEmptyLog();
        Disconnect();
        return attempt;
    }
    RemoveLeftovers();
    // The log is this file's own from here on: a close empties it into the file and deletes it.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    for (auto& [key, value] : rows) LoadValue(key, std::move(value));
    return Attempt::Ready;
}

// SQLite needs to create the log beside the file, and would open a read-only file for reading
// only; either way not one frame would be saved.
bool SqliteStore::CheckWritable(std::string* why) const {
    const std::filesystem::path folder = file_.parent_path();
    if (::access(folder.c_str(), W_OK | X_OK) != 0) {
        *why = WhyNotWritable("its folder " + folder.string(), errno);
        return false;
    }
    if (::access(file_.c_str(), F_OK) == 0 && ::access(file_.c_str(), W_OK) != 0) {
        *why = WhyNotWritable("the file", errno);
        return false;
    }
    return true;
}

// SQLite deletes a log lying beside an empty or missing database. Such a log belongs to no save
// here and may be all that is left of one, so it goes aside first. No lock is needed: a running
// copy's file is never empty.
bool SqliteStore::MoveOrphanLogAside(std::string* why) const {
    std::error_code missing;
    const std::uintmax_t size = std::filesystem::file_size(file_, missing);
    if (!missing && size > 0) return true;
    const std::filesystem::path log = LogPath();
    if (!SaveLog::Read(log).hasCommits) return true;
    std::filesystem::path movedTo;
    if (!MoveLogAside(log, std::time(nullptr), &movedTo, why)) return false;
    Log::Error(log.string() + " lies beside no saved file; it was moved to " + movedTo.string() +
               " and the game starts with no saved progress");
    return true;
}

// The write transaction takes the lock, and exclusive mode keeps it until the file is closed.
SqliteStore::Attempt SqliteStore::TakeLock(std::string* why) {
    int rc = sqlite3_exec(db_, "PRAGMA locking_mode = EXCLUSIVE", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) return Attempt::Ready;
    *why = sqlite3_errmsg(db_);
    const int primary = rc & 0xff;
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) return Attempt::InUse;
    return SaveSchema::IsDamaged(rc) ? Attempt::NotASave : Attempt::Failed;
}

// Under the lock, before anything is read through the log: SQLite has read it into memory but
// not into the file, and with checkpoints on close off it leaves both files as they are.
SqliteStore::Attempt SqliteStore::CheckLog(std::string* why) {
    uint32_t fileStamp = 0;
    if (!ReadFileStamp(&fileStamp)) {
        *why = std::string("its header cannot be read: ") + sqlite3_errmsg(db_);
        return Attempt::Failed;
    }
    const std::filesystem::path log = LogPath();
    if (SaveLog::BelongsTo(SaveLog::Read(log), fileStamp)) return Attempt::Ready;
    std::filesystem::path movedTo;
    if (!MoveLogAside(log, std::time(nullptr), &movedTo, why)) return Attempt::Failed;
    Log::Error(log.string() + " does not belong to " + file_.string() +
               " (it is the log of another copy of the save, such as a newer log beside a save" +
               " put back from a backup); it was moved to " + movedTo.string() +
               " and the save opens with its own values");
    return Attempt::ForeignLog;
}

// The stamp as the file itself holds it, not as the log would make it: read through SQLite's own
// handle, since opening and closing the file anew would drop this process's lock on it.
bool SqliteStore::ReadFileStamp(uint32_t* stamp) {
    sqlite3_file* file = nullptr;
    if (sqlite3_file_control(db_, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK ||
        file == nullptr || file->pMethods == nullptr) {
        return false;
    }
    unsigned char header[SaveLog::kStampOffset + 4] = {};
    const int rc = file->pMethods->xRead(file, header, sizeof header, 0);
    // A short file reads as zeros.
    if (rc != SQLITE_OK && rc != SQLITE_IOERR_SHORT_READ) return false;
    *stamp = BigEndian(header + SaveLog::kStampOffset);
    return true;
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

// A stamp of its own at every start, so that no copy of the file taken before passes for it
// beside a log written from now on; the first checkpoint also empties a killed game's log into
// the file. A full disk does not stop the game (it says so and keeps trying); a file that
// cannot be written otherwise does.
SqliteStore::Attempt SqliteStore::StampAtStart(std::string* why) {
    {
        SqliteStatement current(db_, "PRAGMA application_id");
        if (!current.Ok() || current.Step() != SQLITE_ROW) {
            *why = sqlite3_errmsg(db_);
            return Attempt::Failed;
        }
        stamp_ = static_cast<uint32_t>(current.ColumnInt(0));
    }
    if (Checkpoint()) return Attempt::Ready;
    if (DiskFull()) {
        problem_ = ProblemText();
        Log::Error("Could not write to " + file_.string() + ": " + lastError_ +
                   "; the game starts and keeps trying");
        return Attempt::Ready;
    }
    *why = "it cannot be written: " + lastError_;
    return Attempt::Failed;
}

// Our own lock on the file is held, so no copy of an older build is using these.
void SqliteStore::RemoveLeftovers() const {
    for (const char* suffix : kLeftovers) {
        std::error_code ignored;
        std::filesystem::remove(WithSuffix(file_, suffix), ignored);
    }
}

void SqliteStore::RemoveEmptyLog() const {
    std::error_code missing;
    const std::uintmax_t size = std::filesystem::file_size(LogPath(), missing);
    if (!missing && size == 0) std::filesystem::remove(LogPath(), missing);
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
    bool saved = WriteFrame();
    if (!saved) {
        // The log may be what fills the disk: emptied into the file, it leaves room for the frame.
        Rollback();
        Checkpoint();
        saved = WriteFrame();
    }
    if (!saved) {
        Rollback();
        ReportCommitFailure();
        return;
    }
    pending_.clear();
    clearPending_ = false;
    logNeedsStamp_ = false;
    if (problem_) Log::Info("Saving to " + file_.string() + " works again");
    problem_.reset();
    if (++commitsSinceCheckpoint_ >= kCheckpointCommits || logPages_ >= kCheckpointPages) {
        Checkpoint();
    }
}

void SqliteStore::CommitFrame(double wallSeconds) {
    if (lastFrameCommit_ && wallSeconds - *lastFrameCommit_ < kCommitSpacing && wallSeconds >= *lastFrameCommit_) return;
    lastFrameCommit_ = wallSeconds;
    Commit();
}

bool SqliteStore::WriteFrame() {
    if (!Run(begin_)) return false;
    // The first frame of a new log carries the file's stamp (see save_log.h).
    if (logNeedsStamp_ &&
        !Exec("PRAGMA application_id = " + std::to_string(static_cast<int32_t>(stamp_)))) {
        return false;
    }
    if (clearPending_ && !Run(deleteAll_)) return false;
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
    if (rc != SQLITE_DONE) NoteFailure(rc);
    statement.Reset();
    return rc == SQLITE_DONE;
}

bool SqliteStore::Exec(const std::string& sql) {
    const int rc = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) NoteFailure(rc);
    return rc == SQLITE_OK;
}

void SqliteStore::Rollback() {
    if (sqlite3_get_autocommit(db_) == 0) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

// A new stamp first, then everything into the file and the log cut to nothing; whatever
// happens, the next commit writes the stamp again, as the first frame of a log that may restart.
// On a disk too full for the stamp's one page the log is emptied under the old stamp.
bool SqliteStore::Checkpoint() {
    commitsSinceCheckpoint_ = 0;
    logNeedsStamp_ = true;
    uint32_t fresh = 0;
    while (fresh == 0 || fresh == stamp_) sqlite3_randomness(sizeof fresh, &fresh);
    const bool stamped = SetStamp(fresh);
    return EmptyLog() && stamped;
}

bool SqliteStore::SetStamp(uint32_t stamp) {
    if (!Exec("PRAGMA application_id = " + std::to_string(static_cast<int32_t>(stamp)))) {
        return false;
    }
    stamp_ = stamp;
    return true;
}

bool SqliteStore::EmptyLog() {
    const int rc =
        sqlite3_wal_checkpoint_v2(db_, "main", SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        NoteFailure(rc);
        return false;
    }
    logPages_ = 0;
    return true;
}

void SqliteStore::NoteFailure(int resultCode) {
    lastError_ = sqlite3_errmsg(db_);
    lastResultCode_ = resultCode;
    lastSystemError_ = sqlite3_system_errno(db_);
}

bool SqliteStore::DiskFull() const {
    return (lastResultCode_ & 0xff) == SQLITE_FULL || lastSystemError_ == ENOSPC ||
           lastSystemError_ == EDQUOT;
}

// Short and plain: the player reads it on screen.
std::string SqliteStore::ProblemText() const {
    std::string reason;
    switch (lastResultCode_ & 0xff) {
        case SQLITE_READONLY:
            reason = "the save file cannot be written";
            break;
        case SQLITE_IOERR:
            reason = "the disk could not be written";
            break;
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
            reason = "the save file is damaged";
            break;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            reason = "another program holds the save file";
            break;
        case SQLITE_CANTOPEN:
            reason = "the save file cannot be opened";
            break;
        default:
            reason = sqlite3_errstr(lastResultCode_);
            break;
    }
    return "Progress cannot be saved: " + (DiskFull() ? std::string("the disk is full") : reason);
}

// The frame's changes stay queued for the next commit; one line per run of failures, not per frame.
void SqliteStore::ReportCommitFailure() {
    if (!problem_) {
        Log::Error("Could not save to " + file_.string() + ": " + lastError_ +
                   "; the game keeps the changes and tries again every frame");
    }
    problem_ = ProblemText();
}

void SqliteStore::Close() {
    if (db_ == nullptr) return;
    Commit();
    if (!pending_.empty() || clearPending_) {
        Log::Error("The last changes could not be saved to " + file_.string() + " and are lost");
    }
    pending_.clear();
    clearPending_ = false;
    // Then save.db alone is the whole save: closing deletes the emptied log, under the lock.
    if (!EmptyLog()) {
        Log::Error("Could not empty the log " + LogPath().string() + " into " + file_.string() +
                   ": " + lastError_ + "; the next start applies it");
    }
    Disconnect();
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

int SqliteStore::OnLogWritten(void* store, sqlite3*, const char*, int pages) {
    static_cast<SqliteStore*>(store)->logPages_ = pages;
    return SQLITE_OK;
}

}  // namespace engine
