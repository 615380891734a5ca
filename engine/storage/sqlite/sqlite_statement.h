// A prepared SQLite statement that finalizes itself; values only ever enter SQL as bound
// parameters.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqliteStatement {
public:
    SqliteStatement() = default;
    // Check Ok() afterwards; on failure the connection's error message says why.
    SqliteStatement(sqlite3* db, std::string_view sql);
    ~SqliteStatement();
    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement& operator=(SqliteStatement&& other) noexcept;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    bool Ok() const { return statement_ != nullptr; }

    // Parameters count from 1, as in SQL's ?1, ?2.
    void BindInt(int index, int64_t value);
    void BindText(int index, std::string_view value);

    // The SQLite result code: SQLITE_ROW, SQLITE_DONE or an error.
    int Step();
    // Makes the statement ready for another run with new parameters.
    void Reset();

    // Columns count from 0.
    int ColumnType(int column) const;
    int64_t ColumnInt(int column) const;
    std::string ColumnText(int column) const;

private:
    sqlite3_stmt* statement_ = nullptr;
};

}  // namespace engine
