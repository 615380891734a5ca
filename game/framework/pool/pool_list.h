// The copies of one pooled class in creation order, with a cheap search for the first free one.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/framework/pool/pool_object.h"

// The search gives exactly what a scan from the front would: the first entry that still exists,
// is resting and has the key. Hints skip the front part known to hold no such entry, so taking
// thousands of copies in a row stays linear instead of quadratic.
class PoolList {
public:
    const std::vector<PoolObject>& Entries() const { return entries_; }

    // Any key when key is empty.
    PoolableObject* FindFree(std::string_view key);
    // Returns the new entry's index.
    std::size_t Add(PoolObject entry);
    // The copy at index went back to rest.
    void NoteFree(std::size_t index);
    // Removes matching entries; the remaining copies learn their new places.
    void EraseIf(const std::function<bool(const PoolObject&)>& match);

private:
    static bool IsFree(const PoolObject& entry);

    std::vector<PoolObject> entries_;
    // No free entry of any key lies before freeHint_, none of key k before keyHints_[k].
    std::size_t freeHint_ = 0;
    std::unordered_map<std::string, std::size_t> keyHints_;
};
