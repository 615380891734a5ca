// Floats are kept as their 32-bit pattern in an integer: a REAL column would turn NaN into NULL,
// and the pattern reads back bit for bit, NaN payloads and negative zero included.
#include "engine/storage/sqlite/sqlite_value.h"

#include <sqlite3.h>

#include <bit>
#include <cstdint>
#include <limits>

namespace engine {
namespace {

bool InRange(int64_t number, int64_t low, int64_t high) {
    return number >= low && number <= high;
}

}  // namespace

const char* SqliteValue::KindName(const KeyValueStore::Value& value) {
    constexpr const char* kNames[] = {"int", "float", "string"};
    return kNames[value.index()];
}

void SqliteValue::Bind(SqliteStatement& statement, int index, const KeyValueStore::Value& value) {
    if (const auto* number = std::get_if<int32_t>(&value)) {
        statement.BindInt(index, *number);
    } else if (const auto* real = std::get_if<float>(&value)) {
        statement.BindInt(index, std::bit_cast<uint32_t>(*real));
    } else {
        statement.BindText(index, std::get<std::string>(value));
    }
}

std::optional<KeyValueStore::Value> SqliteValue::Read(const SqliteStatement& row, int kindColumn,
                                                      int valueColumn) {
    const std::string kind = row.ColumnText(kindColumn);
    const int type = row.ColumnType(valueColumn);
    if (kind == "string") {
        if (type != SQLITE_TEXT) return std::nullopt;
        return row.ColumnText(valueColumn);
    }
    if (type != SQLITE_INTEGER) return std::nullopt;
    const int64_t number = row.ColumnInt(valueColumn);
    if (kind == "int" &&
        InRange(number, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max())) {
        return static_cast<int32_t>(number);
    }
    if (kind == "float" && InRange(number, 0, std::numeric_limits<uint32_t>::max())) {
        return std::bit_cast<float>(static_cast<uint32_t>(number));
    }
    return std::nullopt;
}

}  // namespace engine
