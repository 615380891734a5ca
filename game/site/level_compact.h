// The compact level form's one trick beyond CBOR: a list of objects that share their keys is kept
// as a table (the keys once, then one row of values per object), which the reader turns back.
#pragma once

#include <nlohmann/json.hpp>

class LevelCompact {
public:
    static constexpr const char* kKeys = "#keys";
    static constexpr const char* kRows = "#rows";
    // Tables deeper than a level's own nesting are refused.
    static constexpr int kMostDepth = 16;

    // Lists of two or more objects with the same keys become tables; the rest is kept.
    static nlohmann::json Tabulate(const nlohmann::json& value);
    // Tables back to lists of objects; throws LevelFieldError naming a malformed one.
    static nlohmann::json Expand(const nlohmann::json& value);
};
