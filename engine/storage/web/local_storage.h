// The page's localStorage, one text value per key; every call survives a browser that refuses it
// (private mode, a full quota).
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/storage/snapshot_store.h"

namespace engine {

class LocalStorage {
public:
    // Nothing when the key is absent or the storage cannot be read.
    static std::optional<std::string> Read(const std::string& key);
    // False when the browser refused the write.
    static bool Write(const std::string& key, const std::string& value);
    static void Remove(const std::string& key);

    // The game's store under `key`: read now, written whole when a frame changed it. A snapshot
    // that cannot be read is kept under "<key>.unreadable-<time>".
    static std::unique_ptr<SnapshotStore> OpenStore(const std::string& key);
};

}  // namespace engine
