// File locks through flock: the kernel drops them when the holder dies, so a crash never leaves
// the save locked.
#include "engine/storage/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

FileLock::Result FileLock::TryLock(const std::filesystem::path& file, std::string* error) {
    Unlock();
    // Close-on-exec keeps a launched helper program from holding our save.
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        *error = "Cannot open the lock file " + file.string() + ": " + std::strerror(errno);
        return Result::Failed;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        int reason = errno;
        ::close(fd);
        if (reason == EWOULDBLOCK) return Result::Busy;
        *error = "Cannot lock " + file.string() + ": " + std::strerror(reason);
        return Result::Failed;
    }
    fd_ = fd;
    return Result::Locked;
}

void FileLock::Unlock() {
    if (fd_ < 0) return;
    ::close(fd_);  // closing the only descriptor releases the lock
    fd_ = -1;
}

}  // namespace engine
