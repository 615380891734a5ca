// Reads and writes of the platform store on behalf of the typed store.
#include "game/framework/storage/prefs_backend.h"

#include <optional>
#include <type_traits>
#include <variant>

#include "engine/core/log.h"
#include "engine/storage/key_value_store.h"

namespace Pello::Data {
namespace {

// Routes typed reads and writes to the platform's key-value store, which is fetched anew on each
// call, so nothing is cached here. The getters share Read, which falls back to the default and may
// also write it, so a getter can change the store. The setters return false when the store is
// missing or refuses the value. StoreFor logs a missing store itself, so its callers only test for
// null.
engine::KeyValueStore* StoreFor(const std::string& key) {
    engine::KeyValueStore* store = engine::KeyValueStore::Current();
    if (store == nullptr) engine::Log::Error("No preference store is set, so " + key + " cannot be read or saved");
    return store;
}

// Hands the result back unchanged, so a setter can log and return in one expression.
bool Reported(bool written, const std::string& key) {
    if (!written) engine::Log::Error("Could not save preference " + key);
    return written;
}

// The switch has no default branch, which lets compilers warn when a kind is added; the last
// return covers values outside the enum.
std::string KindName(engine::ValueKind kind) {
    switch (kind) {
        case engine::ValueKind::Int: return "an int";
        case engine::ValueKind::Float: return "a float";
        case engine::ValueKind::String: return "a text";
    }
    return "a value of unknown kind";
}

// Chooses the setter at compile time. Every type other than int32 and float falls to SetString, so
// a new kind needs a branch of its own.
template <class T>
bool Write(engine::KeyValueStore& store, const std::string& key, const T& value) {
    if constexpr (std::is_same_v<T, std::int32_t>) {
        return store.SetInt(key, value);
    } else if constexpr (std::is_same_v<T, float>) {
        return store.SetFloat(key, value);
    } else {
        return store.SetString(key, value);
    }
}

// The value under the key in one look-up. A value of another kind reads as the default and is
// said once, since the default is then written over it; only then is the default's text made.
// A refused write keeps the other kind, which reads as the default all the same.
template <class T, class MakeDefault, class Shown>
T Read(const std::string& key, engine::ValueKind kept, MakeDefault makeDefault, Shown shown) {
    engine::KeyValueStore* store = StoreFor(key);
    if (store == nullptr) return makeDefault();
    const engine::KeyValueStore::Value* value = store->Find(key);
    if (value == nullptr) return makeDefault();
    // No conversion is tried: if the key holds the text "7", GetInt with default 5 returns 5 and
    // stores 5, so the next read finds an int.
    if (const T* held = std::get_if<T>(value)) return *held;
    // Relies on the variant listing its alternatives in the numeric order of ValueKind; otherwise
    // the log names the wrong kind.
    const auto kind = static_cast<engine::ValueKind>(value->index());
    // Made once, so the log, the store and the caller all get the same value.
    const T defaultValue = makeDefault();
    engine::Log::Error("Preference " + key + " holds " + KindName(kind) + " where " + KindName(kept) + " is kept; using " +
                       shown(defaultValue) + " instead");
    Reported(Write(*store, key, defaultValue), key);
    return defaultValue;
}

}  // namespace

// False for a missing store as well as a missing key; only the missing store is logged.
bool PrefsBackend::HasKey(const std::string& key) {
    const engine::KeyValueStore* store = StoreFor(key);
    return store != nullptr && store->HasKey(key);
}

std::int32_t PrefsBackend::GetInt(const std::string& key, std::int32_t defaultValue) {
    // Capturing by reference is fine, because Read runs the lambda before it returns.
    return Read<std::int32_t>(
        key, engine::ValueKind::Int, [&] { return defaultValue; }, [](std::int32_t v) { return std::to_string(v); });
}

float PrefsBackend::GetFloat(const std::string& key, float defaultValue) {
    return Read<float>(
        key, engine::ValueKind::Float, [&] { return defaultValue; }, [](float v) { return std::to_string(v); });
}

std::string PrefsBackend::GetString(const std::string& key, const std::string& defaultValue) {
    // A lambda does not convert to a string, so this picks the overload below and does not call
    // itself.
    return GetString(key, [&] { return defaultValue; });
}

std::string PrefsBackend::GetString(const std::string& key, const std::function<std::string()>& makeDefault) {
    return Read<std::string>(key, engine::ValueKind::String, makeDefault,
                             [](const std::string& v) { return "\"" + v + "\""; });
}

bool PrefsBackend::SetInt(const std::string& key, std::int32_t value) {
    engine::KeyValueStore* store = StoreFor(key);
    // Without a store the && stops before Reported, so the failure is logged once, by StoreFor.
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
