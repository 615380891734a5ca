// localStorage through EM_JS; exceptions stay on the page's side and come back as failures.
#include "engine/storage/web/local_storage.h"

#include <emscripten/emscripten.h>

#include <cstdlib>

#include "engine/core/log.h"

namespace engine {

namespace {

// Null when absent or unreadable; otherwise a malloc'd copy.
EM_JS(char*, vc_storage_read, (const char* key), {
    try {
        var text = window.localStorage.getItem(UTF8ToString(key));
        // Only an absent key is null; a stored empty text goes on and returns a one-byte copy.
        if (text === null) return 0;
        // The length is in UTF-8 bytes without the terminator, hence the extra one: "é" takes 2
        // bytes, so 3 are allocated.
        var size = lengthBytesUTF8(text) + 1;
        var out = _malloc(size);
        stringToUTF8(text, out, size);
        return out;
    } catch (e) {
        return 0;
    }
});

EM_JS(int, vc_storage_write, (const char* key, const char* value), {
    try {
        window.localStorage.setItem(UTF8ToString(key), UTF8ToString(value));
        // Reached only if setItem did not throw, as it does when the quota is exceeded.
        return 1;
    } catch (e) {
        return 0;
    }
});

EM_JS(void, vc_storage_remove, (const char* key), {
    try {
        window.localStorage.removeItem(UTF8ToString(key));
    } catch (e) {
    }
});

// Milliseconds since 1970 overflow a 32-bit int, so the clock returns a double.
EM_JS(double, vc_storage_clock, (), { return Date.now(); });

}  // namespace

std::optional<std::string> LocalStorage::Read(const std::string& key) {
    char* text = vc_storage_read(key.c_str());
    if (!text) return std::nullopt;
    std::string value(text);
    // The copy came from the page side's _malloc, so it is released with free once the string
    // holds its own.
    std::free(text);
    return value;
}

bool LocalStorage::Write(const std::string& key, const std::string& value) {
    return vc_storage_write(key.c_str(), value.c_str()) != 0;
}

void LocalStorage::Remove(const std::string& key) { vc_storage_remove(key.c_str()); }

std::unique_ptr<SnapshotStore> LocalStorage::OpenStore(const std::string& key) {
    // An absent or unreadable entry starts the store from an empty snapshot. Both callbacks
    // capture the key by value, so they stay valid after the caller's string is gone.
    return std::make_unique<SnapshotStore>(
        Read(key).value_or(""), [key](const std::string& snapshot) { return Write(key, snapshot); },
        [key](const std::string& snapshot) {
            // The cast drops the decimals std::to_string would print for a double: at clock 5000
            // the key "save" gives "save.unreadable-5000".
            const std::string aside = key + ".unreadable-" + std::to_string(static_cast<long long>(vc_storage_clock()));
            if (!Write(aside, snapshot)) Log::Error("save: the unreadable progress could not be kept aside");
        });
}

}  // namespace engine
