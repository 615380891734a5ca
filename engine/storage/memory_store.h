// A key-value store that lives only in memory: for tests and headless runs that must leave no save.
#pragma once

#include "engine/storage/key_value_store.h"

namespace engine {

class MemoryStore final : public KeyValueStore {
protected:
    bool OnSet(const std::string& key, const Value& value) override;
    void OnDelete(const std::string& key) override;
    void OnDeleteAll() override;
};

}  // namespace engine
