// Reads and writes of the platform store on behalf of the typed store.
#include "game/framework/storage/prefs_backend.h"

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

}  // namespace

bool PrefsBackend::HasKey(const std::string& key) {
    const engine::KeyValueStore* store = StoreFor(key);
    return store != nullptr && store->HasKey(key);
}

std::int32_t PrefsBackend::GetInt(const std::string& key, std::int32_t defaultValue) {
    const engine::KeyValueStore* store = StoreFor(key);
    return store != nullptr ? store->GetInt(key, defaultValue) : defaultValue;
}

float PrefsBackend::GetFloat(const std::string& key, float defaultValue) {
    const engine::KeyValueStore* store = StoreFor(key);
    return store != nullptr ? store->GetFloat(key, defaultValue) : defaultValue;
}

std::string PrefsBackend::GetString(const std::string& key, const std::string& defaultValue) {
    const engine::KeyValueStore* store = StoreFor(key);
    return store != nullptr ? store->GetString(key, defaultValue) : defaultValue;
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
