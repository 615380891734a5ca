// Schema checks run once at start-up, so they favour clear reasons over speed.
#include "engine/storage/sqlite/save_schema.h"

#include <sqlite3.h>

#include <array>

#include "engine/storage/sqlite/sqlite_statement.h"

namespace engine {
namespace {

constexpr const char* kCreate =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY,"
    " kind TEXT CHECK(kind IN ('int','float','string')), value NOT NULL)";

SaveSchema::Check Fault(sqlite3* db, std::string* why) {
    *why = sqlite3_errmsg(db);
    return SaveSchema::IsDamaged(sqlite3_errcode(db)) ? SaveSchema::Check::NotASave
                                                      : SaveSchema::Check::Failed;
}

// Reading the header is what tells a database from other bytes, so this is the first query.
bool ReadNumber(sqlite3* db, const char* sql, int64_t* number) {
    SqliteStatement query(db, sql);
    if (!query.Ok() || query.Step() != SQLITE_ROW) return false;
    *number = query.ColumnInt(0);
    return true;
}

// For pragmas that answer with a row we have no use for.
bool Query(sqlite3* db, const char* sql) {
    SqliteStatement query(db, sql);
    if (!query.Ok()) return false;
    const int rc = query.Step();
    return rc == SQLITE_ROW || rc == SQLITE_DONE;
}

bool Run(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// The journal first: a new file written in rollback mode would leave a "-journal" beside it.
SaveSchema::Check Create(sqlite3* db, std::string* why) {
    const std::string version = "PRAGMA user_version = " + std::to_string(SaveSchema::kVersion);
    if (Query(db, "PRAGMA journal_mode = WAL") && Run(db, "BEGIN IMMEDIATE") && Run(db, kCreate) &&
        Run(db, version.c_str()) && Run(db, "COMMIT")) {
        return SaveSchema::Check::Ready;
    }
    SaveSchema::Check fault = Fault(db, why);
    if (sqlite3_get_autocommit(db) == 0) Run(db, "ROLLBACK");
    return fault;
}

// Column names and the key's primary-key flag are what the store's statements rely on.
SaveSchema::Check CheckColumns(sqlite3* db, std::string* why) {
    SqliteStatement columns(db, "PRAGMA table_info(prefs)");
    if (!columns.Ok()) return Fault(db, why);
    constexpr std::array<const char*, 3> kNames = {"key", "kind", "value"};
    size_t count = 0;
    bool matches = true;
    int rc = SQLITE_ROW;
    while ((rc = columns.Step()) == SQLITE_ROW) {
        const bool isKey = count == 0;
        matches = matches && count < kNames.size() && columns.ColumnText(1) == kNames[count] &&
                  (columns.ColumnInt(5) == 1) == isKey;
        ++count;
    }
    if (rc != SQLITE_DONE) return Fault(db, why);
    if (matches && count == kNames.size()) return SaveSchema::Check::Ready;
    *why = "it has no prefs table of key, kind and value";
    return SaveSchema::Check::NotASave;
}

SaveSchema::Check CheckLayout(sqlite3* db, std::string* why) {
    int64_t version = 0;
    int64_t objects = 0;
    if (!ReadNumber(db, "PRAGMA user_version", &version) ||
        !ReadNumber(db, "SELECT count(*) FROM sqlite_master", &objects)) {
        return Fault(db, why);
    }
    if (version == 0 && objects == 0) return Create(db, why);
    if (version == SaveSchema::kVersion) return CheckColumns(db, why);
    if (version > SaveSchema::kVersion) {
        *why = "it was saved by a newer version of the game (save format " +
               std::to_string(version) + ", this one reads up to " +
               std::to_string(SaveSchema::kVersion) + ")";
        return SaveSchema::Check::TooNew;
    }
    *why = "it is a database of another kind (user_version " + std::to_string(version) + ")";
    return SaveSchema::Check::NotASave;
}

}  // namespace

SaveSchema::Check SaveSchema::Prepare(sqlite3* db, std::string* why) {
    Check layout = CheckLayout(db, why);
    if (layout != Check::Ready) return layout;
    // WAL with NORMAL sync: each commit survives a crash of the game, and a power cut leaves
    // the file sound, at worst missing the last frames. The store empties the log by its own
    // checkpoints; a log restarted without one is cut back to the limit.
    const std::string limit = "PRAGMA journal_size_limit = " + std::to_string(kLogLimitBytes);
    if (!Query(db, "PRAGMA journal_mode = WAL") || !Run(db, "PRAGMA synchronous = NORMAL") ||
        !Query(db, limit.c_str())) {
        return Fault(db, why);
    }
    return Check::Ready;
}

bool SaveSchema::IsDamaged(int resultCode) {
    const int primary = resultCode & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

}  // namespace engine
