// A disk with little room, for the save tests: while it lives, SQLite's default file system is
// one whose files together may not grow past a capacity. A write that would pass it fails as it
// does on a full disk (SQLITE_FULL), deterministically, whatever the real disk holds; writes
// may also be made to fail with another error.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <limits>
#include <map>
#include <string>

namespace storage_test {

class FullDiskVfs {
public:
    static constexpr int64_t kUnlimited = std::numeric_limits<int64_t>::max();

    // Installs itself as SQLite's default VFS, over the one that was the default.
    FullDiskVfs();
    // Reinstates the previous default. Every connection opened through it must be closed first.
    ~FullDiskVfs();
    FullDiskVfs(const FullDiskVfs&) = delete;
    FullDiskVfs& operator=(const FullDiskVfs&) = delete;

    // The most the named files may hold together; kUnlimited for a roomy disk.
    void SetCapacity(int64_t bytes) { capacity_ = bytes; }
    // Room for this many more bytes than the files hold now.
    void SetFree(int64_t bytes) { capacity_ = Used() + bytes; }
    // Every write to a named file fails with this SQLite result code (an I/O error, say) until
    // it is set back to SQLITE_OK.
    void FailWritesWith(int resultCode) { writeError_ = resultCode; }
    // What the named files opened through it hold now, deleted files left out.
    int64_t Used() const;
    // Writes turned down for want of room since the disk was made.
    int Refusals() const { return refusals_; }

private:
    static int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags,
                    int* outFlags);
    static int Delete(sqlite3_vfs* vfs, const char* name, int syncDir);
    static int Close(sqlite3_file* file);
    static int Write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset);
    static int Truncate(sqlite3_file* file, sqlite3_int64 size);
    static FullDiskVfs& Of(sqlite3_vfs* vfs) { return *static_cast<FullDiskVfs*>(vfs->pAppData); }

    sqlite3_vfs* real_ = nullptr;
    sqlite3_vfs vfs_{};
    sqlite3_io_methods methods_{};
    // The bytes of every named file, by its full path.
    std::map<std::string, int64_t> sizes_;
    int64_t capacity_ = kUnlimited;
    int refusals_ = 0;
    int writeError_ = SQLITE_OK;
};

}  // namespace storage_test
