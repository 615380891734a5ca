// A save as the tests see it: read-only raw rows, SQLite's integrity check, and the progress in it.
#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace reliability {

struct SaveRow {
    std::string kind;
    std::string value;
};

// Every prefs row of a save file by key. The file is opened read-only, so a killed game's
// journal is read as the next start would find it, not replayed into the file first.
std::map<std::string, SaveRow> ReadSave(const std::filesystem::path& file, std::string* error);

// The first line of PRAGMA integrity_check: "ok" for a sound file, else what SQLite found.
std::string IntegrityCheck(const std::filesystem::path& file);

// How far the saved game got: levels finished and the share of the current model built.
struct Progress {
    int level = 0;
    double ratio = 0.0;
};

Progress ReadProgress(const std::map<std::string, SaveRow>& rows);

// Empty when after is as far as before or further; else what went back. A finished level may
// start the next model from nothing.
std::string StepBack(const Progress& before, const Progress& after);

}  // namespace reliability
