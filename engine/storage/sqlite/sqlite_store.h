// The desktop save: the key-value store kept in <data folder>/save.db, written once per frame.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/storage/key_value_store.h"
#include "engine/storage/sqlite/sqlite_statement.h"

struct sqlite3;

namespace engine {

class SqliteStore final : public KeyValueStore {
public:
    static constexpr const char* kFileName = "save.db";
    // A checkpoint empties the log into the file after this many commits (two seconds of frames
    // that write), or sooner once the log holds this many pages (half a megabyte).
    static constexpr int kCheckpointCommits = 60;
    static constexpr int kCheckpointPages = 128;

    // Opens or creates <folder>/save.db, locks it for this process alone and loads every value.
    // A file that is not a save is moved aside (the error is logged) and the store starts empty;
    // so is a write-ahead log that belongs to another copy of the save, and the file opens with
    // its own values. Returns null with *error set when the save cannot be used: another running
    // copy holds it, it comes from a newer version, or the folder or file cannot be opened or
    // written. The caller reports *error and stops.
    static std::unique_ptr<SqliteStore> Open(const std::filesystem::path& folder,
                                             std::string* error);

    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    // Writes everything set or deleted since the last commit in one transaction. A failed commit
    // keeps its writes queued, merged with later ones, and is tried again at the next commit after
    // emptying the log; it is logged once per run of failures, and SaveProblem says so meanwhile.
    void Commit() override;
    std::optional<std::string> SaveProblem() const override { return problem_; }
    // The end of a frame at wallSeconds (any steady clock): a commit, unless the last one was
    // less than kCommitSpacing ago, when the writes wait for the next frame's. A window's frame
    // always commits; a headless run many times faster than real time commits as often as a
    // window would, not hundreds of times a second.
    static constexpr double kCommitSpacing = 0.02;
    void CommitFrame(double wallSeconds);

    // Commits, empties the log into the file and removes it, closes the file and lets other copies
    // in. Later writes are refused.
    void Close();
    bool IsOpen() const { return db_ != nullptr; }
    const std::filesystem::path& FilePath() const { return file_; }

protected:
    bool OnSet(const std::string& key, const Value& value) override;
    void OnDelete(const std::string& key) override;
    void OnDeleteAll() override;

private:
    enum class Attempt { Ready, NotASave, ForeignLog, InUse, Failed };
    using Rows = std::vector<std::pair<std::string, Value>>;

    explicit SqliteStore(std::filesystem::path file) : file_(std::move(file)) {}

    std::filesystem::path LogPath() const;
    bool Connect(std::string* error);
    Attempt TryConnect(std::string* why);
    bool CheckWritable(std::string* why) const;
    bool MoveOrphanLogAside(std::string* why) const;
    Attempt TakeLock(std::string* why);
    Attempt CheckLog(std::string* why);
    bool ReadFileStamp(uint32_t* stamp);
    Attempt LoadRows(Rows* rows, std::string* why);
    bool PrepareWrites();
    Attempt StampAtStart(std::string* why);
    void RemoveLeftovers() const;
    void RemoveEmptyLog() const;
    void Disconnect();

    bool WriteFrame();
    bool Run(SqliteStatement& statement);
    bool Exec(const std::string& sql);
    void Rollback();
    bool Checkpoint();
    bool SetStamp(uint32_t stamp);
    bool EmptyLog();
    void NoteFailure(int resultCode);
    bool DiskFull() const;
    std::string ProblemText() const;
    void ReportCommitFailure();
    bool Refuse(const std::string& what) const;
    static int OnLogWritten(void* store, sqlite3* db, const char* name, int pages);

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    SqliteStatement begin_, commit_, upsert_, delete_, deleteAll_;

    // The frame's changes; a key mapped to nothing is deleted.
    std::map<std::string, std::optional<Value>> pending_;
    bool clearPending_ = false;
    // Set while commits fail: what the player is told.
    std::optional<std::string> problem_;
    std::string lastError_;
    int lastResultCode_ = 0;
    int lastSystemError_ = 0;

    // The file's stamp (see save_log.h) as the newest page 1 holds it, and whether the next
    // commit must write it again: the first frame of a log started after a checkpoint.
    uint32_t stamp_ = 0;
    bool logNeedsStamp_ = false;
    int commitsSinceCheckpoint_ = 0;
    int logPages_ = 0;
    std::optional<double> lastFrameCommit_;
};

}  // namespace engine
