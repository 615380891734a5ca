// Tables of rows to lists of objects and back, for the compact level form.
#include "game/site/level_compact.h"

#include <algorithm>

#include "game/site/level_json.h"

namespace {

// Decides whether a list can become a table. Keys are unique within an object, so an equal size
// plus every key of the first object proves the same set, whatever the order. Lists with fewer
// than two entries, or with an entry that is not an object, do not qualify.
bool SameKeys(const nlohmann::json& list) {
    if (list.size() < 2 || !list.front().is_object()) return false;
    const nlohmann::json& first = list.front();
    return std::all_of(list.begin(), list.end(), [&](const nlohmann::json& item) {
        if (!item.is_object() || item.size() != first.size()) return false;
        for (auto it = first.begin(); it != first.end(); ++it) {
            if (!item.contains(it.key())) return false;
        }
        return true;
    });
}

// Exactly two members are required, so an object with both names and something more is expanded as
// a plain object.
bool IsTable(const nlohmann::json& value) {
    return value.is_object() && value.size() == 2 && value.contains(LevelCompact::kKeys) &&
           value.contains(LevelCompact::kRows);
}

nlohmann::json ExpandAt(const nlohmann::json& value, const std::string& path, int depth);

// Pairs keys[k] with row[k] to rebuild one object per row: keys [a, b] with rows [[1, 2], [3, 4]]
// give [{a: 1, b: 2}, {a: 3, b: 4}]. IsTable must have held first, since reading an absent key
// from a const object is undefined.
nlohmann::json ExpandTable(const nlohmann::json& table, const std::string& path, int depth) {
    const nlohmann::json& keys = table[LevelCompact::kKeys];
    const nlohmann::json& rows = table[LevelCompact::kRows];
    if (!keys.is_array() || !rows.is_array() ||
        !std::all_of(keys.begin(), keys.end(), [](const nlohmann::json& k) { return k.is_string(); })) {
        throw LevelFieldError(path, "is a malformed table");
    }
    nlohmann::json list = nlohmann::json::array();
    for (size_t r = 0; r < rows.size(); ++r) {
        const nlohmann::json& row = rows[r];
        const std::string rowPath = path + "[" + std::to_string(r) + "]";
        // A row of another length would leave keys without values or values without keys.
        if (!row.is_array() || row.size() != keys.size()) throw LevelFieldError(rowPath, "has the wrong number of values");
        nlohmann::json item = nlohmann::json::object();
        for (size_t k = 0; k < keys.size(); ++k) {
            const std::string& key = keys[k].get_ref<const std::string&>();
            // A cell may itself hold a table, so it goes back through ExpandAt. The path names the
            // cell as it stands in the expanded list, such as Parts[1].Scale.
            item[key] = ExpandAt(row[k], rowPath + "." + key, depth + 1);
        }
        list.push_back(std::move(item));
    }
    return list;
}

nlohmann::json ExpandAt(const nlohmann::json& value, const std::string& path, int depth) {
    // The root is depth 0, so 16 passes and 17 throws, which bounds the recursion. A table adds
    // one level for its cells, where a plain list of objects adds two.
    if (depth > LevelCompact::kMostDepth) throw LevelFieldError(path, "is nested too deeply");
    if (IsTable(value)) return ExpandTable(value, path, depth);
    if (value.is_object()) {
        nlohmann::json out = nlohmann::json::object();
        for (auto it = value.begin(); it != value.end(); ++it) {
            out[it.key()] = ExpandAt(it.value(), path.empty() ? it.key() : path + "." + it.key(), depth + 1);
        }
        return out;
    }
    if (value.is_array()) {
        nlohmann::json out = nlohmann::json::array();
        for (size_t i = 0; i < value.size(); ++i) {
            out.push_back(ExpandAt(value[i], path + "[" + std::to_string(i) + "]", depth + 1));
        }
        return out;
    }
    return value;
}

}  // namespace

nlohmann::json LevelCompact::Tabulate(const nlohmann::json& value) {
    if (value.is_object()) {
        nlohmann::json out = nlohmann::json::object();
        for (auto it = value.begin(); it != value.end(); ++it) out[it.key()] = Tabulate(it.value());
        return out;
    }
    if (!value.is_array()) return value;
    if (!SameKeys(value)) {
        nlohmann::json out = nlohmann::json::array();
        for (const auto& v : value) out.push_back(Tabulate(v));
        return out;
    }
    nlohmann::json keys = nlohmann::json::array();
    for (auto it = value.front().begin(); it != value.front().end(); ++it) keys.push_back(it.key());
    nlohmann::json rows = nlohmann::json::array();
    for (const auto& item : value) {
        nlohmann::json row = nlohmann::json::array();
        // SameKeys has proved that each item holds every key, so this lookup cannot miss. Values
        // are tabulated in turn, so lists inside a row become tables too.
        for (const auto& key : keys) row.push_back(Tabulate(item[key.get_ref<const std::string&>()]));
        rows.push_back(std::move(row));
    }
    // The braces build an object, not a list, because each entry is a pair that begins with a
    // string.
    return {{kKeys, std::move(keys)}, {kRows, std::move(rows)}};
}

nlohmann::json LevelCompact::Expand(const nlohmann::json& value) { return ExpandAt(value, "", 0); }
