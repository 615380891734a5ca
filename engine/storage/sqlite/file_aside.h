// Moving an unreadable save out of the way: nothing is deleted and nothing is overwritten.
#pragma once

#include <ctime>
#include <filesystem>
#include <string>

namespace engine {

// The first free name "<file>.<label>-<UTC time>", then with "-2", "-3", ... appended, where
// neither the name nor its SQLite "-wal"/"-shm" companions exist yet.
std::filesystem::path AsideName(const std::filesystem::path& file, std::time_t now,
                                const std::string& label = "corrupt");

// Renames file, and its "-wal"/"-shm" companions when present, to AsideName(file, now).
// False with *error set when a rename fails.
bool MoveAside(const std::filesystem::path& file, std::time_t now, std::filesystem::path* movedTo,
               std::string* error);

// Renames a write-ahead log that belongs to no save here, alone, to AsideName(log, now, "foreign").
bool MoveLogAside(const std::filesystem::path& log, std::time_t now, std::filesystem::path* movedTo,
                  std::string* error);

}  // namespace engine
