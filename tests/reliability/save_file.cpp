// Raw read-only queries on save.db, apart from the store so its repairs never hide a fault.
#include "tests/reliability/save_file.h"

#include <sqlite3.h>

#include <functional>

namespace reliability {
namespace {

using Row = std::function<void(sqlite3_stmt*)>;

// SQL NULL comes back as a null pointer, which a std::string cannot be built from, so it becomes
// the word NULL.
std::string Text(sqlite3_stmt* row, int column) {
    const unsigned char* text = sqlite3_column_text(row, column);
    return text ? reinterpret_cast<const char*>(text) : "NULL";
}

// Runs sql on the file opened read-only, handing each row to onRow; false with *error set on a fault.
bool Query(const std::filesystem::path& file, const char* sql, const Row& onRow, std::string* error) {
    sqlite3* db = nullptr;
    sqlite3_stmt* query = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_prepare_v2(db, sql, -1, &query, nullptr);
    // SQLITE_OK lets the loop in once, after a good open and prepare; from then on only SQLITE_ROW
    // keeps it going. A failed open or prepare skips it.
    while (rc == SQLITE_OK || rc == SQLITE_ROW) {
        rc = sqlite3_step(query);
        if (rc == SQLITE_ROW) onRow(query);
    }
    // Read before the close, because the message belongs to the connection.
    if (rc != SQLITE_DONE) *error = file.string() + ": " + sqlite3_errmsg(db);
    // The statement goes first: sqlite3_close refuses to close a connection that still has one.
    // Both calls accept null, so the failure paths need no branch of their own.
    sqlite3_finalize(query);
    sqlite3_close(db);
    return rc == SQLITE_DONE;
}

}  // namespace

std::map<std::string, SaveRow> ReadSave(const std::filesystem::path& file, std::string* error) {
    std::map<std::string, SaveRow> rows;
    // SQLite converts numbers to text here, so an integer 3 is kept as "3".
    const auto keep = [&](sqlite3_stmt* row) { rows[Text(row, 0)] = {Text(row, 1), Text(row, 2)}; };
    // Rows read before a fault are dropped, so a partial save is never returned as a whole one.
    if (!Query(file, "SELECT key, kind, value FROM prefs", keep, error)) rows.clear();
    return rows;
}

std::string IntegrityCheck(const std::filesystem::path& file) {
    std::string answer;
    const auto keep = [&](sqlite3_stmt* row) {
        if (answer.empty()) answer = Text(row, 0);
    };
    std::string error;
    // A query that fails returns its error text, which is not "ok" and so fails the callers'
    // comparison.
    return Query(file, "PRAGMA integrity_check", keep, &error) ? answer : error;
}

// A missing key leaves its default of 0. Text that does not start with a number makes std::stoi or
// std::stod throw.
Progress ReadProgress(const std::map<std::string, SaveRow>& rows) {
    Progress progress;
    if (auto level = rows.find("CurrentLevel"); level != rows.end())
        progress.level = std::stoi(level->second.value);
    if (auto ratio = rows.find("CurrentModelRatio"); ratio != rows.end())
        progress.ratio = std::stod(ratio->second.value);
    return progress;
}

std::string StepBack(const Progress& before, const Progress& after) {
    const std::string from = std::to_string(before.level) + " at " + std::to_string(before.ratio);
    const std::string to = std::to_string(after.level) + " at " + std::to_string(after.ratio);
    if (after.level < before.level) return "the level went back: " + from + " -> " + to;
    // The ratio counts only within one level: 1 at 0.9 to 2 at 0.0 is progress, while 2 at 0.5 to
    // 2 at 0.4 is a step back.
    if (after.level == before.level && after.ratio < before.ratio)
        return "the model went back: " + from + " -> " + to;
    return {};
}

}  // namespace reliability
