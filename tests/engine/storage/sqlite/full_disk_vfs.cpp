// The small disk: every file method goes to the real VFS's file, and writes and truncations past
// the end keep the tally of what the named files hold.
#include "tests/engine/storage/sqlite/full_disk_vfs.h"

#include <algorithm>
#include <cstring>

namespace storage_test {

namespace {

// SQLite hands out room for this head with the real VFS's file right behind it.
struct DiskFile {
    // Must stay the first member: SQLite holds a pointer to this part, and DiskFileOf casts that
    // same address back to the whole head.
    sqlite3_file base;
    FullDiskVfs* disk;
    // Null for SQLite's nameless temporary files, which are not counted.
    std::string* path;
    // Points into the same block of memory, just behind this head, so it is never freed on its
    // own.
    sqlite3_file* real;
};

using File = sqlite3_file;

DiskFile* DiskFileOf(sqlite3_file* file) {
    return reinterpret_cast<DiskFile*>(file);
}
sqlite3_file* RealOf(sqlite3_file* file) {
    return DiskFileOf(file)->real;
}

// The forwarders pass the real file rather than f, because the real VFS expects its own layout at
// the address it is given.
int Read(File* f, void* data, int amount, sqlite3_int64 offset) {
    return RealOf(f)->pMethods->xRead(RealOf(f), data, amount, offset);
}
int Sync(File* f, int flags) {
    return RealOf(f)->pMethods->xSync(RealOf(f), flags);
}
int FileSize(File* f, sqlite3_int64* size) {
    return RealOf(f)->pMethods->xFileSize(RealOf(f), size);
}
int Lock(File* f, int level) {
    return RealOf(f)->pMethods->xLock(RealOf(f), level);
}
int Unlock(File* f, int level) {
    return RealOf(f)->pMethods->xUnlock(RealOf(f), level);
}
int CheckReservedLock(File* f, int* out) {
    return RealOf(f)->pMethods->xCheckReservedLock(RealOf(f), out);
}
int FileControl(File* f, int op, void* arg) {
    return RealOf(f)->pMethods->xFileControl(RealOf(f), op, arg);
}
int SectorSize(File* f) {
    return RealOf(f)->pMethods->xSectorSize(RealOf(f));
}
int DeviceCharacteristics(File* f) {
    return RealOf(f)->pMethods->xDeviceCharacteristics(RealOf(f));
}
int ShmMap(File* f, int region, int size, int extend, void volatile** out) {
    return RealOf(f)->pMethods->xShmMap(RealOf(f), region, size, extend, out);
}
int ShmLock(File* f, int offset, int n, int flags) {
    return RealOf(f)->pMethods->xShmLock(RealOf(f), offset, n, flags);
}
void ShmBarrier(File* f) {
    RealOf(f)->pMethods->xShmBarrier(RealOf(f));
}
int ShmUnmap(File* f, int deleteFlag) {
    return RealOf(f)->pMethods->xShmUnmap(RealOf(f), deleteFlag);
}
int Fetch(File* f, sqlite3_int64 offset, int amount, void** out) {
    return RealOf(f)->pMethods->xFetch(RealOf(f), offset, amount, out);
}
int Unfetch(File* f, sqlite3_int64 offset, void* page) {
    return RealOf(f)->pMethods->xUnfetch(RealOf(f), offset, page);
}

}  // namespace

FullDiskVfs::FullDiskVfs() {
    // Null asks for the default VFS. This has to happen before the registration below, which makes
    // this object the default.
    real_ = sqlite3_vfs_find(nullptr);
    // Starts as a copy, so only the entries that differ need replacing.
    vfs_ = *real_;
    vfs_.zName = "voxel-crew-full-disk";
    // SQLite allocates this many bytes per open file: the head plus all the real VFS needs for its
    // own.
    vfs_.szOsFile = static_cast<int>(sizeof(DiskFile)) + real_->szOsFile;
    vfs_.pAppData = this;
    vfs_.pNext = nullptr;
    vfs_.xOpen = &FullDiskVfs::Open;
    vfs_.xDelete = &FullDiskVfs::Delete;
    // The rest of the real VFS's methods take no file and ignore pAppData.
    methods_.iVersion = 3;
    methods_.xClose = &FullDiskVfs::Close;
    methods_.xRead = Read;
    methods_.xWrite = &FullDiskVfs::Write;
    methods_.xTruncate = &FullDiskVfs::Truncate;
    methods_.xSync = Sync;
    methods_.xFileSize = FileSize;
    methods_.xLock = Lock;
    methods_.xUnlock = Unlock;
    methods_.xCheckReservedLock = CheckReservedLock;
    methods_.xFileControl = FileControl;
    methods_.xSectorSize = SectorSize;
    methods_.xDeviceCharacteristics = DeviceCharacteristics;
    // SQLite uses the shared-memory methods from interface version 2 on, and the fetch pair from
    // version 3.
    methods_.xShmMap = ShmMap;
    methods_.xShmLock = ShmLock;
    methods_.xShmBarrier = ShmBarrier;
    methods_.xShmUnmap = ShmUnmap;
    methods_.xFetch = Fetch;
    methods_.xUnfetch = Unfetch;
    // The 1 makes it the default, so databases opened without naming a VFS land on the small disk.
    sqlite3_vfs_register(&vfs_, 1);
}

FullDiskVfs::~FullDiskVfs() {
    // Connections opened through this VFS must be closed by now, as their files point to this
    // object and its method table.
    sqlite3_vfs_unregister(&vfs_);
    sqlite3_vfs_register(real_, 1);
}

// Added up afresh at each call: files of 8192 and 4096 bytes give 12288.
int64_t FullDiskVfs::Used() const {
    int64_t used = 0;
    for (const auto& [path, size] : sizes_) used += size;
    return used;
}

int FullDiskVfs::Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags,
                      int* outFlags) {
    FullDiskVfs& disk = Of(vfs);
    DiskFile* f = DiskFileOf(file);
    // Leaves the path null, which marks a file as uncounted, and the methods null until the open
    // has succeeded.
    std::memset(f, 0, sizeof(DiskFile));
    f->disk = &disk;
    // Stepping one DiskFile forward lands right behind the head, matching the room asked for in
    // szOsFile.
    f->real = reinterpret_cast<sqlite3_file*>(f + 1);
    const int rc = disk.real_->xOpen(disk.real_, name, f->real, flags, outFlags);
    if (rc != SQLITE_OK) {
        // SQLite calls xClose only on files whose methods are set.
        if (f->real->pMethods != nullptr) f->real->pMethods->xClose(f->real);
        return rc;
    }
    if (name != nullptr) {
        f->path = new std::string(name);
        sqlite3_int64 size = 0;
        // A file that already has content enters the tally at its present size; opening it again
        // overwrites that entry instead of counting it twice.
        f->real->pMethods->xFileSize(f->real, &size);
        disk.sizes_[*f->path] = size;
    }
    f->base.pMethods = &disk.methods_;
    return SQLITE_OK;
}

int FullDiskVfs::Delete(sqlite3_vfs* vfs, const char* name, int syncDir) {
    FullDiskVfs& disk = Of(vfs);
    const int rc = disk.real_->xDelete(disk.real_, name, syncDir);
    // Only a successful delete gives the room back.
    if (rc == SQLITE_OK) disk.sizes_.erase(name);
    return rc;
}

int FullDiskVfs::Close(sqlite3_file* file) {
    DiskFile* f = DiskFileOf(file);
    const int rc = f->real->pMethods->xClose(f->real);
    // The size entry stays in the tally, since a closed file still takes up room on the disk.
    delete f->path;
    f->path = nullptr;
    return rc;
}

int FullDiskVfs::Write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
    DiskFile* f = DiskFileOf(file);
    if (f->path == nullptr) return f->real->pMethods->xWrite(f->real, data, amount, offset);
    FullDiskVfs& disk = *f->disk;
    // A set error comes before the capacity check and is not counted as a refusal.
    if (disk.writeError_ != SQLITE_OK) return disk.writeError_;
    const int64_t end = offset + amount;
    const int64_t size = disk.sizes_[*f->path];
    // Only growth costs room. With a capacity of 10000 and 8192 used, writing 4096 bytes at the
    // end of a 4096-byte file would make 12288 and is refused before the real file is touched;
    // rewriting its first 4096 bytes grows nothing and passes even on a full disk.
    if (end > size && disk.Used() + (end - size) > disk.capacity_) {
        ++disk.refusals_;
        return SQLITE_FULL;
    }
    const int rc = f->real->pMethods->xWrite(f->real, data, amount, offset);
    // Writing inside the file must not shrink its entry: 4096 bytes at offset 0 of an 8192-byte
    // file end at 4096, and the maximum keeps 8192.
    if (rc == SQLITE_OK) disk.sizes_[*f->path] = std::max(size, end);
    return rc;
}

int FullDiskVfs::Truncate(sqlite3_file* file, sqlite3_int64 size) {
    DiskFile* f = DiskFileOf(file);
    if (f->path == nullptr) return f->real->pMethods->xTruncate(f->real, size);
    FullDiskVfs& disk = *f->disk;
    if (disk.writeError_ != SQLITE_OK) return disk.writeError_;
    const int64_t was = disk.sizes_[*f->path];
    // Shrinking skips this check, so a full disk can still be relieved by cutting a file down.
    if (size > was && disk.Used() + (size - was) > disk.capacity_) {
        ++disk.refusals_;
        return SQLITE_FULL;
    }
    const int rc = f->real->pMethods->xTruncate(f->real, size);
    // Set exactly, without a maximum as in Write, because truncation may lower the size.
    if (rc == SQLITE_OK) disk.sizes_[*f->path] = size;
    return rc;
}

}  // namespace storage_test
