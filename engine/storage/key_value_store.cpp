// The in-memory side of the key-value store; backends only hear about the changes.
#include "engine/storage/key_value_store.h"

#include <type_traits>
#include <utility>

namespace engine {
namespace {

KeyValueStore*& CurrentSlot() {
    static KeyValueStore* store = nullptr;
    return store;
}

// A value of another kind reads as the default, as it would on the platforms we copy.
template <typename T>
T ValueOr(const std::map<std::string, KeyValueStore::Value>& values, const std::string& key,
          const T& defaultValue) {
    auto it = values.find(key);
    if (it == values.end()) return defaultValue;
    const T* value = std::get_if<T>(&it->second);
    return value != nullptr ? *value : defaultValue;
}

// KindOf reads the kind straight from the variant's index.
static_assert(
    std::is_same_v<std::variant_alternative_t<size_t(ValueKind::Int), KeyValueStore::Value>,
                   int32_t> &&
    std::is_same_v<std::variant_alternative_t<size_t(ValueKind::Float), KeyValueStore::Value>,
                   float>);

}  // namespace

bool KeyValueStore::HasKey(const std::string& key) const {
    return values_.count(key) != 0;
}

std::optional<ValueKind> KeyValueStore::KindOf(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return static_cast<ValueKind>(it->second.index());
}

const KeyValueStore::Value* KeyValueStore::Find(const std::string& key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

int32_t KeyValueStore::GetInt(const std::string& key, int32_t defaultValue) const {
    return ValueOr(values_, key, defaultValue);
}

float KeyValueStore::GetFloat(const std::string& key, float defaultValue) const {
    return ValueOr(values_, key, defaultValue);
}

std::string KeyValueStore::GetString(const std::string& key,
                                     const std::string& defaultValue) const {
    return ValueOr(values_, key, defaultValue);
}

bool KeyValueStore::SetInt(const std::string& key, int32_t value) {
    return Set(key, value);
}
bool KeyValueStore::SetFloat(const std::string& key, float value) {
    return Set(key, value);
}

bool KeyValueStore::SetString(const std::string& key, const std::string& value) {
    return Set(key, value);
}

void KeyValueStore::DeleteKey(const std::string& key) {
    OnDelete(key);
    values_.erase(key);
    MoveAllKinds();
}

void KeyValueStore::DeleteAll() {
    OnDeleteAll();
    values_.clear();
    MoveAllKinds();
}

void KeyValueStore::LoadValue(const std::string& key, Value value) {
    values_[key] = std::move(value);
    MoveAllKinds();
}

void KeyValueStore::MoveAllKinds() {
    generation_ = NextGeneration();
    kindGenerations_.fill(generation_);
}

// One count for all stores, so a store made where another was freed starts on a new number.
uint64_t KeyValueStore::NextGeneration() {
    static uint64_t next = 0;
    return ++next;
}

KeyValueStore* KeyValueStore::Current() {
    return CurrentSlot();
}
void KeyValueStore::SetCurrent(KeyValueStore* store) {
    CurrentSlot() = store;
}

// Memory follows the backend: a refused write leaves the old value readable.
bool KeyValueStore::Set(const std::string& key, Value value) {
    if (!OnSet(key, value)) return false;
    generation_ = NextGeneration();
    kindGenerations_[value.index()] = generation_;
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(key, std::move(value));
    } else {
        kindGenerations_[it->second.index()] = generation_;
        it->second = std::move(value);
    }
    return true;
}

}  // namespace engine
