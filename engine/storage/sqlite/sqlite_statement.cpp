// Thin RAII over sqlite3_stmt; text is passed with its length, so embedded zero bytes survive.
#include "engine/storage/sqlite/sqlite_statement.h"

#include <sqlite3.h>

#include <utility>

namespace engine {

// Only the first statement in the text is compiled, since no tail pointer is asked for. Text
// holding no statement prepares without error yet yields null, so Ok() is false then too.
SqliteStatement::SqliteStatement(sqlite3* db, std::string_view sql) {
    if (sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                           &statement_, nullptr) != SQLITE_OK) {
        sqlite3_finalize(statement_);
        statement_ = nullptr;
    }
}

SqliteStatement::~SqliteStatement() {
    sqlite3_finalize(statement_);
}

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : statement_(std::exchange(other.statement_, nullptr)) {}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
    // Without this check a self-move would finalize the statement and then store the freed pointer
    // back.
    if (this != &other) {
        sqlite3_finalize(statement_);
        statement_ = std::exchange(other.statement_, nullptr);
    }
    return *this;
}

void SqliteStatement::BindInt(int index, int64_t value) {
    sqlite3_bind_int64(statement_, index, value);
}

void SqliteStatement::BindText(int index, std::string_view value) {
    // A null pointer would bind SQL NULL; an empty text must stay a text.
    const char* text = value.data() != nullptr ? value.data() : "";
    // SQLITE_TRANSIENT makes SQLite copy the bytes at once, so the caller's view need not outlive
    // this call.
    sqlite3_bind_text64(statement_, index, text, value.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

int SqliteStatement::Step() {
    return sqlite3_step(statement_);
}

void SqliteStatement::Reset() {
    // A reset keeps the old bindings; clearing them turns any parameter not bound again into NULL
    // rather than the previous run's value.
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
}

int SqliteStatement::ColumnType(int column) const {
    return sqlite3_column_type(statement_, column);
}

int64_t SqliteStatement::ColumnInt(int column) const {
    return sqlite3_column_int64(statement_, column);
}

std::string SqliteStatement::ColumnText(int column) const {
    // The text is fetched before its size because this call may convert the column to UTF-8, and
    // the byte count must describe the converted form. SQL NULL gives a null pointer, returned as
    // an empty string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    const int bytes = sqlite3_column_bytes(statement_, column);
    return text != nullptr ? std::string(text, static_cast<size_t>(bytes)) : std::string();
}

}  // namespace engine
