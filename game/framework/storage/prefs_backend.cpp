// Reads and writes of the platform store on behalf of the typed store.
#include "game/framework/storage/prefs_backend.h"

#include <optional>

#include "engine/core/log.h"
#include "engine/storage/key_value_store.h"

namespace Pello::Data {
namespace {

engine::KeyValueStore* StoreFor(const std::string& key) {
    engine::KeyValueStore* store = engine::KeyValueStore::Current();
    if (store == nullptr) engine::Log::Error("No preference store is set, so " + key + " cannot be read or saved");
    return store;
}

bool Reported(bool written, const std::string& key) {
    if (!written) engine::Log::Error("Could not save preference " + key);
    return written;
}

std::string KindName(engine::ValueKind kind) {
    switch (kind) {
        case engine::ValueKind::Int: return "an int";
        case engine::ValueKind::Float: return "a float";
        case engine::ValueKind::String: return "a text";
    }
    return "a value of unknown kind";
}

// The store reads a value of another kind as the default without a word; this says so, once, since
// the caller then writes the default over it. The default is put into words only then.
template <class Shown>
bool HoldsOtherKind(const engine::KeyValueStore& store, const std::string& key, engine::ValueKind kept,
                    Shown defaultShown) {
    const std::optional<engine::ValueKind> kind = store.KindOf(key);
    if (!kind || *kind == kept) return false;
    engine::Log::Error("Preference " + key + " holds " + KindName(*kind) + " where " + KindName(kept) +
                       " is kept; using " + defaultShown() + " instead");
    return true;
}

}  // namespace

bool PrefsBackend::HasKey(const std::string& key) {
    const engine::KeyValueStore* store = StoreFor(key);
    return store != nullptr && store->HasKey(key);
}

std::int32_t PrefsBackend::GetInt(const std::string& key, std::int32_t defaultValue) {
    engine::KeyValueStore* store = StoreFor(key);
    if (store == nullptr) return defaultValue;
    if (HoldsOtherKind(*store, key, engine::ValueKind::Int, [=] { return std::to_string(defaultValue); })) {
        Reported(store->SetInt(key, defaultValue), key);
    }
    return store->GetInt(key, defaultValue);
}

float PrefsBackend::GetFloat(const std::string& key, float defaultValue) {
    engine::KeyValueStore* store = StoreFor(key);
    if (store == nullptr) return defaultValue;
    if (HoldsOtherKind(*store, key, engine::ValueKind::Float, [=] { return std::to_string(defaultValue); })) {
        Reported(store->SetFloat(key, defaultValue), key);
    }
    return store->GetFloat(key, defaultValue);
}

std::string PrefsBackend::GetString(const std::string& key, const std::string& defaultValue) {
    engine::KeyValueStore* store = StoreFor(key);
    if (store == nullptr) return defaultValue;
    if (HoldsOtherKind(*store, key, engine::ValueKind::String, [&] { return "\"" + defaultValue + "\""; })) {
        Reported(store->SetString(key, defaultValue), key);
    }
    return store->GetString(key, defaultValue);
}

bool PrefsBackend::SetInt(const std::string& key, std::int32_t value) {
    engine::KeyValueStore* store = StoreFor(key);
    return store != nullptr && Reported(store->SetInt(key, value), key);
}

bool PrefsBackend::SetFloat(const std::string& key, float value) {
    engine::KeyValueStore* store = StoreFor(key);
    return store != nullptr && Reported(store->SetFloat(key, value), key);
}

bool PrefsBackend::SetString(const std::string& key, const std::string& value) {
    engine::KeyValueStore* store = StoreFor(key);
    return store != nullptr && Reported(store->SetString(key, value), key);
}

}  // namespace Pello::Data
