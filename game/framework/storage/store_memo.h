// A value worked out from the current preference store, kept while the store does not change.
#pragma once

#include <cstdint>

#include "engine/storage/key_value_store.h"

namespace Pello::Data {

// Saved values are read many times a frame and written far less often. The memo holds the last
// value read for `key` (whatever else the read depended on) and hands it back while the current
// store and its generation for the kind of values read are the same; any write of that kind, and
// any delete or load, moves it on.
template <class Value, class Key = int>
class StoreMemo {
public:
    constexpr explicit StoreMemo(engine::ValueKind kind) : kind_(kind) {}

    template <class Read>
    Value Get(const Key& key, Read&& read) {
        const engine::KeyValueStore* store = engine::KeyValueStore::Current();
        if (store && kept_ && store == store_ && store->Generation(kind_) == generation_ && key == key_) return value_;
        const Value value = read();
        // The generation after the read: a checked read that replaced a bad saved value moved it.
        kept_ = store != nullptr && engine::KeyValueStore::Current() == store;
        if (kept_) {
            store_ = store;
            generation_ = store->Generation(kind_);
            key_ = key;
            value_ = value;
        }
        return value;
    }

private:
    engine::ValueKind kind_;
    const engine::KeyValueStore* store_ = nullptr;
    uint64_t generation_ = 0;
    Key key_{};
    Value value_{};
    bool kept_ = false;
};

}  // namespace Pello::Data
