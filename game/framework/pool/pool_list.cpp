// Free-copy search and bookkeeping of one class's list.
#include "game/framework/pool/pool_list.h"

#include <algorithm>

#include "game/framework/pool/poolable_object.h"

// Finds resting copies and keeps the search short by remembering how far earlier searches got.
// Each hint is a lower bound: finding a copy moves it forward, a copy coming to rest pulls it
// back, and erasing resets it. A reference whose object is gone never counts as free.
bool PoolList::IsFree(const PoolObject& entry) {
    const PoolableObject* copy = entry.PooledObject.Get();
    return copy && !copy->IsActive();
}

PoolableObject* PoolList::FindFree(std::string_view key) {
    // A key searched for the first time gets a hint of 0, so its scan starts at the front.
    std::size_t& hint = key.empty() ? freeHint_ : keyHints_[std::string(key)];
    for (std::size_t i = hint; i < entries_.size(); ++i) {
        const PoolObject& entry = entries_[i];
        if ((key.empty() || entry.Key == key) && IsFree(entry)) {
            // Handed out right after, so it stops being free.
            hint = i + 1;
            return entry.PooledObject.Get();
        }
    }
    // A later search starts at the end and returns at once, until NoteFree lowers the hint or Add
    // appends an entry at exactly this index.
    hint = entries_.size();
    return nullptr;
}

std::size_t PoolList::Add(PoolObject entry) {
    entries_.push_back(std::move(entry));
    return entries_.size() - 1;
}

void PoolList::NoteFree(std::size_t index) {
    if (index >= entries_.size()) return;
    freeHint_ = std::min(freeHint_, index);
    if (keyHints_.empty()) return;
    // A key with no hint needs none, as its first search starts at 0.
    if (auto it = keyHints_.find(entries_[index].Key); it != keyHints_.end()) {
        it->second = std::min(it->second, index);
    }
}

void PoolList::EraseIf(const std::function<bool(const PoolObject&)>& match) {
    std::erase_if(entries_, match);
    // Removal shifts later entries: with index 1 of three erased, the copy at 2 must report 1 to
    // NoteFree from now on.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (PoolableObject* copy = entries_[i].PooledObject.Get()) copy->poolIndex_ = i;
    }
    freeHint_ = 0;
    keyHints_.clear();
}
