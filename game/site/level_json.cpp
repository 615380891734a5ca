// Typed reads of level JSON values, each failing with the field's path.
#include "game/site/level_json.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/economy/asset_json.h"

LevelJson LevelJson::Field(const char* key) const {
    // On a value that is not an object, find returns end, and the error would blame a missing
    // field instead of the wrong type.
    if (!value_.is_object()) throw LevelFieldError(path_, "must be an object");
    auto it = value_.find(key);
    // Built before the result is tested, so a missing field is also named by its full path.
    const std::string path = path_.empty() ? key : path_ + "." + key;
    if (it == value_.end()) throw LevelFieldError(path, "is missing");
    return LevelJson(*it, path);
}

LevelJson LevelJson::At(size_t index) const {
    // The index must be below Size(); past the end, json::at throws its own exception, which does
    // not carry this path.
    return LevelJson(value_.at(index), path_ + "[" + std::to_string(index) + "]");
}

size_t LevelJson::Size() const {
    // json reports a size for other types too, 1 for a number and the member count for an object,
    // so the type is checked first.
    if (!value_.is_array()) throw LevelFieldError(path_, "must be a list");
    return value_.size();
}

// Catches only names that are not in the list; an absent field is left for Field to report.
void LevelJson::OnlyKeys(std::initializer_list<const char*> keys) const {
    if (!value_.is_object()) throw LevelFieldError(path_.empty() ? "level" : path_, "must be an object");
    for (auto it = value_.begin(); it != value_.end(); ++it) {
        const bool known = std::any_of(keys.begin(), keys.end(), [&](const char* k) { return it.key() == k; });
        if (!known) throw LevelFieldError(path_.empty() ? it.key() : path_ + "." + it.key(), "is not a level field");
    }
}

float LevelJson::Float() const {
    if (!value_.is_number()) throw LevelFieldError(path_, "must be a number");
    const double v = value_.get<double>();
    // CBOR can carry infinity and NaN, which JSON text cannot.
    if (!std::isfinite(v)) throw LevelFieldError(path_, "must be a finite number");
    // 1e39 is finite as a double but beyond float, where the cast would be undefined, so the size
    // is tested before narrowing.
    if (std::fabs(v) > std::numeric_limits<float>::max()) throw LevelFieldError(path_, "is too large");
    return static_cast<float>(v);
}

int LevelJson::Int() const {
    // 2.0 is refused as well, because a number written with a fraction is stored as floating
    // point.
    if (!value_.is_number_integer()) throw LevelFieldError(path_, "must be a whole number");
    // Above the signed 64-bit range the reader keeps the number unsigned; read signed, it would wrap.
    const bool tooBig = value_.is_number_unsigned() && value_.get<uint64_t>() > static_cast<uint64_t>(INT32_MAX);
    // The 0 is never returned: 3000000000 sets tooBig, and the next line throws.
    const auto v = tooBig ? int64_t{0} : value_.get<int64_t>();
    if (tooBig || v < INT32_MIN || v > INT32_MAX) throw LevelFieldError(path_, "is out of range");
    return static_cast<int>(v);
}

bool LevelJson::Bool() const {
    if (!value_.is_boolean()) throw LevelFieldError(path_, "must be true or false");
    return value_.get<bool>();
}

std::string LevelJson::Text() const {
    if (!value_.is_string()) throw LevelFieldError(path_, "must be text");
    return value_.get<std::string>();
}

std::vector<float> LevelJson::Numbers(size_t count) const {
    if (!value_.is_array() || value_.size() != count) {
        throw LevelFieldError(path_, "must be a list of " + std::to_string(count) + " numbers");
    }
    std::vector<float> out;
    // At adds the index, so a bad second number in Position is reported as Position[1].
    for (size_t i = 0; i < count; ++i) out.push_back(At(i).Float());
    return out;
}

glm::vec3 LevelJson::Vec3() const {
    const auto n = Numbers(3);
    for (size_t i = 0; i < n.size(); ++i) {
        // An empty text means that the coordinate is in range.
        const std::string why = AssetJson::OutOfRange(n[i], -kMostCoordinate, kMostCoordinate);
        if (!why.empty()) throw LevelFieldError(path_ + "[" + std::to_string(i) + "]", why);
    }
    return {n[0], n[1], n[2]};
}

glm::vec4 LevelJson::Color() const {
    const auto n = Numbers(4);
    for (float c : n) {
        // Alpha is held to the same range, and the error names the whole colour rather than one
        // part.
        if (c < 0.0f || c > 1.0f) throw LevelFieldError(path_, "colour parts must lie in 0..1");
    }
    return {n[0], n[1], n[2], n[3]};
}

glm::ivec2 LevelJson::IntPair() const {
    if (!value_.is_array() || value_.size() != 2) throw LevelFieldError(path_, "must be a list of 2 whole numbers");
    return {At(0).Int(), At(1).Int()};
}
