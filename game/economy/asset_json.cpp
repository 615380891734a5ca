// Typed reads of data-asset JSON values, each failing with the field's path.
#include "game/economy/asset_json.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <limits>
#include <sstream>

// Walks a parsed JSON document and turns its values into checked C++ types, throwing
// AssetFieldError with the field's path at the first thing wrong. Field and At step down one
// level, each returning a new reader whose path is one part longer, and the typed reads then check
// the kind of value before taking it. A reader holds a reference into the document, not a copy, so
// the document must outlive every reader made from it.
AssetJson AssetJson::Field(const char* key) const {
    if (!value_.is_object()) throw AssetFieldError(path_, "must be an object");
    const std::string path = path_.empty() ? key : path_ + "." + key;
    auto it = value_.find(key);
    if (it == value_.end()) throw AssetFieldError(path, "is missing");
    return AssetJson(*it, path);
}

AssetJson AssetJson::At(size_t index) const {
    // An index past the end throws the JSON library's own exception, not AssetFieldError, so
    // callers loop up to Size, which also checks that this is a list.
    return AssetJson(value_.at(index), path_ + "[" + std::to_string(index) + "]");
}

size_t AssetJson::Size() const {
    if (!value_.is_array()) throw AssetFieldError(path_, "must be a list");
    return value_.size();
}

void AssetJson::OnlyKeys(std::initializer_list<const char*> keys) const {
    if (!value_.is_object()) throw AssetFieldError(path_.empty() ? "file" : path_, "must be an object");
    for (auto it = value_.begin(); it != value_.end(); ++it) {
        const bool known = std::any_of(keys.begin(), keys.end(), [&](const char* k) { return it.key() == k; });
        if (!known) throw AssetFieldError(path_.empty() ? it.key() : path_ + "." + it.key(), "is not a known field");
    }
}

double AssetJson::Double() const {
    if (!value_.is_number()) throw AssetFieldError(path_, "must be a number");
    const double v = value_.get<double>();
    if (!std::isfinite(v)) throw AssetFieldError(path_, "must be a finite number");
    return v;
}

int AssetJson::Int() const {
    // 3.0 is refused along with 3.5, since the JSON library keeps a number written with a fraction
    // as floating point.
    if (!value_.is_number_integer()) throw AssetFieldError(path_, "must be a whole number");
    const auto v = value_.get<int64_t>();
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) {
        throw AssetFieldError(path_, "is out of range");
    }
    return static_cast<int>(v);
}

bool AssetJson::Bool() const {
    if (!value_.is_boolean()) throw AssetFieldError(path_, "must be true or false");
    return value_.get<bool>();
}

std::string AssetJson::Text() const {
    if (!value_.is_string()) throw AssetFieldError(path_, "must be text");
    return value_.get<std::string>();
}

int AssetJson::Choice(std::initializer_list<const char*> names) const {
    std::string list;
    for (const char* name : names) list += (list.empty() ? "" : ", ") + std::string(name);
    if (!value_.is_string()) throw AssetFieldError(path_, "must be one of " + list);
    const std::string text = value_.get<std::string>();
    const auto found = std::find_if(names.begin(), names.end(), [&](const char* name) { return text == name; });
    if (found == names.end()) throw AssetFieldError(path_, "\"" + text + "\" is not one of " + list);
    // The result is an index: "Coin" among Money, Coin, Diamond gives 1. Reordering the names
    // changes what callers get.
    return static_cast<int>(found - names.begin());
}

float AssetJson::Float() const {
    const double v = Double();
    // Checked before the cast, because converting a double beyond float's range is undefined.
    if (std::fabs(v) > std::numeric_limits<float>::max()) throw AssetFieldError(path_, "is too large");
    return static_cast<float>(v);
}

std::string AssetJson::OutOfRange(double value, double lo, double hi) {
    // Both ends are allowed. A NaN fails both comparisons and so counts as out of range.
    if (value >= lo && value <= hi) return "";
    char text[96];
    std::snprintf(text, sizeof text, "%g is not in %g to %g", value, lo, hi);
    return text;
}

double AssetJson::Double(double lo, double hi) const {
    const double v = Double();
    if (std::string why = OutOfRange(v, lo, hi); !why.empty()) throw AssetFieldError(path_, why);
    return v;
}

// The bounds are floats themselves, so a value that passes always fits the cast.
float AssetJson::Float(float lo, float hi) const { return static_cast<float>(Double(lo, hi)); }

int AssetJson::Int(int lo, int hi) const {
    const int v = Int();
    if (std::string why = OutOfRange(v, lo, hi); !why.empty()) throw AssetFieldError(path_, why);
    return v;
}

KeyframeCurve AssetJson::Curve(float lo, float hi) const {
    KeyframeCurve curve;
    for (size_t i = 0; i < Size(); ++i) {
        const AssetJson key = At(i);
        key.OnlyKeys({"time", "value"});
        const AssetJson time = key.Field("time");
        const float t = time.Float();
        // Times are compared as floats, so two that differ in the file but round to the same float
        // are refused, as equal ones are. An empty list gives a curve with no keys.
        if (!curve.keys.empty() && !(t > curve.keys.back().time)) {
            throw AssetFieldError(time.Path(), "must be later than the key before it");
        }
        curve.keys.push_back({t, key.Field("value").Float(lo, hi)});
    }
    return curve;
}

std::optional<std::string> AssetJson::ReadText(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = file.string() + ": cannot be read";
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
