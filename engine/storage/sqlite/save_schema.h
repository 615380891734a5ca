// The layout of save.db, and the check that an opened file is a save this build can read.
#pragma once

#include <cstdint>
#include <string>

struct sqlite3;

namespace engine {

class SaveSchema {
public:
    // PRAGMA user_version of the files this build writes; raise it with a migration step.
    static constexpr int kVersion = 1;

    // The most a write-ahead log keeps on disk once it restarts.
    static constexpr int64_t kLogLimitBytes = 1 << 20;

    enum class Check { Ready, NotASave, TooNew, Failed };

    // Creates the tables in an empty file, checks them in an existing one, and sets the journal
    // (WAL, synchronous NORMAL, the log's size limit). Anything but Ready comes with *why set. The
    // connection must be in exclusive locking mode already, or WAL needs a "-shm" file.
    static Check Prepare(sqlite3* db, std::string* why);

    // True for the result codes that mean the bytes are not a sound database.
    static bool IsDamaged(int resultCode);
};

}  // namespace engine
