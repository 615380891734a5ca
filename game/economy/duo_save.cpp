// Duo entries of the key-value store, read and written as their text forms.
#include "game/economy/duo_save.h"

#include <algorithm>
#include <string_view>

#include "engine/core/log.h"
#include "engine/storage/key_value_store.h"
#include "game/economy/duo_extensions.h"

namespace {

// Reads and writes Duo entries through the current key-value store, which is fetched anew for each
// call. Store and Parse do the error logging for the public methods, and DuoExtensions supplies
// the text form. A missing key is not an error: it leads to none, an empty array or the caller's
// default.
engine::KeyValueStore* Store(const std::string& key) {
    engine::KeyValueStore* store = engine::KeyValueStore::Current();
    if (store == nullptr) engine::Log::Error("Duo key \"" + key + "\": there is no key-value store");
    return store;
}

std::optional<Duo> Parse(const std::string& key, std::string_view text) {
    std::optional<Duo> duo = DuoExtensions::ConvertToDuo(text);
    if (!duo) engine::Log::Error("Duo key \"" + key + "\" holds \"" + std::string(text) + "\", which is not a Duo");
    return duo;
}

}  // namespace

bool Duo::Save::SetDuo(const std::string& key, const Duo& value) {
    engine::KeyValueStore* store = Store(key);
    return store != nullptr && store->SetString(key, DuoExtensions::ConvertToSaveAsString(value));
}

std::optional<Duo> Duo::Save::GetDuo(const std::string& key) {
    engine::KeyValueStore* store = Store(key);
    if (store == nullptr || !store->HasKey(key)) return std::nullopt;
    return Parse(key, store->GetString(key));
}

Duo Duo::Save::GetDuo(const std::string& key, const Duo& defaultValue) {
    engine::KeyValueStore* store = Store(key);
    if (store == nullptr) return defaultValue;
    if (!store->HasKey(key)) {
        store->SetString(key, DuoExtensions::ConvertToSaveAsString(defaultValue));
        return defaultValue;
    }
    // The default only replaces the result here; the unreadable text is not overwritten.
    return Parse(key, store->GetString(key)).value_or(defaultValue);
}

bool Duo::Save::SetDuoArray(const std::string& key, const std::vector<Duo>& duoArray) {
    engine::KeyValueStore* store = Store(key);
    if (store == nullptr) return false;
    std::string text;
    for (const Duo& duo : duoArray) {
        // Each element adds at least three characters, so an empty text reliably marks the first
        // one and no leading bar is written.
        if (!text.empty()) text += '|';
        text += DuoExtensions::ConvertToSaveAsString(duo);
    }
    return store->SetString(key, text);
}

Duo::Save::DuoArray Duo::Save::GetDuoArray(const std::string& key) {
    engine::KeyValueStore* store = Store(key);
    if (store == nullptr || !store->HasKey(key)) return {};
    const std::string text = store->GetString(key);
    DuoArray duos;
    // Without this return the loop would parse the empty text as one part and give a single none
    // instead of an empty array.
    if (text.empty()) return duos;
    size_t start = 0;
    while (true) {
        const size_t bar = text.find('|', start);
        // For the last part bar is npos, and substr cuts the oversized length to the end of the
        // text. "1,0|3,1" yields two parts, while a trailing bar adds an empty one that becomes
        // none, keeping slot positions intact.
        duos.push_back(Parse(key, std::string_view(text).substr(start, bar - start)));
        if (bar == std::string::npos) return duos;
        start = bar + 1;
    }
}

Duo::Save::DuoArray Duo::Save::GetDuoArray(const std::string& key, const Duo& defaultValue, int defaultSize) {
    engine::KeyValueStore* store = Store(key);
    if (store != nullptr && store->HasKey(key)) return GetDuoArray(key);
    // A negative size is raised to 0 first, because the cast would turn it into an enormous count.
    return DuoArray(static_cast<size_t>(std::max(defaultSize, 0)), defaultValue);
}

Duo::Save::DuoArray Duo::Save::GetDuoArray(const std::string& key, const std::vector<Duo>& defaultArray) {
    engine::KeyValueStore* store = Store(key);
    if (store != nullptr && store->HasKey(key)) return GetDuoArray(key);
    // The result of storing is not checked; the caller receives the defaults either way.
    if (store != nullptr) SetDuoArray(key, defaultArray);
    return DuoArray(defaultArray.begin(), defaultArray.end());
}
