// An advisory lock on a file, held while a save is open so that a second copy of the game stays
// out.
#pragma once

#include <filesystem>
#include <string>

namespace engine {

class FileLock {
public:
    enum class Result { Locked, Busy, Failed };

    FileLock() = default;
    ~FileLock() { Unlock(); }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Creates the file when missing and takes the lock without waiting. Busy when someone else
    // holds it, even in this process; Failed (with *error set) when the file cannot be opened.
    Result TryLock(const std::filesystem::path& file, std::string* error);
    void Unlock();
    bool Held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

}  // namespace engine
