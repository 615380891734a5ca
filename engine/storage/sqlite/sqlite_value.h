// How one store value sits in the prefs table: its kind's name and its column value.
#pragma once

#include <optional>
#include <string>

#include "engine/storage/key_value_store.h"
#include "engine/storage/sqlite/sqlite_statement.h"

namespace engine {

class SqliteValue {
public:
    // "int", "float" or "string", as the table's CHECK allows.
    static const char* KindName(const KeyValueStore::Value& value);

    static void Bind(SqliteStatement& statement, int index, const KeyValueStore::Value& value);

    // The value of a row; empty when the column does not hold a value of the row's kind.
    static std::optional<KeyValueStore::Value> Read(const SqliteStatement& row, int kindColumn,
                                                    int valueColumn);
};

}  // namespace engine
