// The snapshot is JSON: {"format": 1, "prefs": {"key": ["int", 3], "f": ["float", 0.5], ...}}.
#include "engine/storage/snapshot_store.h"

#include <cstdint>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace engine {

namespace {

constexpr int kFormat = 1;

nlohmann::json Pair(const KeyValueStore::Value& value) {
    if (const auto* i = std::get_if<int32_t>(&value)) return {"int", *i};
    if (const auto* f = std::get_if<float>(&value)) return {"float", static_cast<double>(*f)};
    return {"string", std::get<std::string>(value)};
}

// The value a [kind, value] pair holds, or nothing when it is not one the store writes.
std::optional<KeyValueStore::Value> Read(const nlohmann::json& pair) {
    if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string()) return std::nullopt;
    const std::string& kind = pair[0].get_ref<const std::string&>();
    const nlohmann::json& v = pair[1];
    if (kind == "int" && v.is_number_integer()) {
        const bool fits = v.is_number_unsigned() ? v.get<uint64_t>() <= INT32_MAX
                                                 : v.get<int64_t>() >= INT32_MIN && v.get<int64_t>() <= INT32_MAX;
        if (fits) return static_cast<int32_t>(v.get<int64_t>());
    }
    if (kind == "float" && v.is_number()) return static_cast<float>(v.get<double>());
    if (kind == "string" && v.is_string()) return v.get<std::string>();
    return std::nullopt;
}

}  // namespace

SnapshotStore::SnapshotStore(const std::string& saved, Writer write, SetAside setAside) : write_(std::move(write)) {
    Load(saved, setAside);
}

void SnapshotStore::Load(const std::string& saved, const SetAside& setAside) {
    if (saved.empty()) return;
    const nlohmann::json root = nlohmann::json::parse(saved, nullptr, false);
    if (!root.is_object() || root.value("format", 0) != kFormat || !root.contains("prefs") ||
        !root["prefs"].is_object()) {
        Log::Error("save: the stored progress cannot be read; it is kept aside and the game starts fresh");
        if (setAside) setAside(saved);
        changed_ = true;
        return;
    }
    for (const auto& [key, pair] : root["prefs"].items()) {
        std::optional<Value> value = Read(pair);
        if (!value) {
            Log::Error("save: " + key + ": the stored value " + pair.dump() + " cannot be read; the default is used");
            changed_ = true;
            continue;
        }
        values_[key] = *value;
        LoadValue(key, std::move(*value));
    }
}

std::string SnapshotStore::Encode(const std::map<std::string, Value>& values) {
    nlohmann::json prefs = nlohmann::json::object();
    for (const auto& [key, value] : values) prefs[key] = Pair(value);
    return nlohmann::json{{"format", kFormat}, {"prefs", std::move(prefs)}}.dump();
}

void SnapshotStore::Commit() {
    if (!changed_) return;
    failing_ = !write_(Encode(values_));
    if (failing_) {
        Log::Error("save: the browser refused to store the progress; trying again next frame");
        return;
    }
    changed_ = false;
}

void SnapshotStore::Flush() {
    changed_ = true;
    Commit();
}

std::optional<std::string> SnapshotStore::SaveProblem() const {
    if (!failing_) return std::nullopt;
    return "Progress cannot be saved: the browser's storage is full";
}

bool SnapshotStore::OnSet(const std::string& key, const Value& value) {
    auto it = values_.find(key);
    if (it != values_.end() && it->second == value) return true;
    values_[key] = value;
    changed_ = true;
    return true;
}

void SnapshotStore::OnDelete(const std::string& key) { changed_ |= values_.erase(key) > 0; }

void SnapshotStore::OnDeleteAll() {
    changed_ |= !values_.empty();
    values_.clear();
}

}  // namespace engine
