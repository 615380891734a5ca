// The enabled components of one kind, in the order they were enabled, for the renderer to walk.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

// Members add themselves in OnEnable and leave in OnDisable. The registry keeps handles, so a
// member destroyed without leaving is dropped, never handed out. Leaving only blanks its entry;
// the blanks are squeezed out, order kept, when the list is next read.
template <class T>
class ComponentRegistry {
public:
    static void Add(T* item) {
        State& s = Get();
        const Ref<T> ref(item);
        auto [at, fresh] = s.index.try_emplace(item->Slot(), s.entries.size());
        if (!fresh) {
            if (s.entries[at->second].ref == ref) return;
            // The slot's earlier holder died without leaving; its entry goes at the next read.
            at->second = s.entries.size();
        }
        s.entries.push_back({ref, item->Slot()});
        s.changed = true;
    }

    static void Remove(T* item) {
        State& s = Get();
        const auto at = s.index.find(item->Slot());
        if (at == s.index.end() || !(s.entries[at->second].ref == Ref<T>(item))) return;
        s.entries[at->second].ref = nullptr;
        s.index.erase(at);
        s.changed = true;
    }

    // The live members, first enabled first. Checked against the handles on every call and
    // rebuilt only when something changed, so walk it within the frame and keep nothing of it.
    static const std::vector<T*>& Items() {
        State& s = Get();
        if (s.changed || std::any_of(s.entries.begin(), s.entries.end(), [](const Entry& e) { return !e.ref; })) {
            Compact(s);
        }
        return s.items;
    }

    // The first live member, without rebuilding the list.
    static T* First() {
        for (const Entry& e : Get().entries) {
            if (T* item = e.ref.Get()) return item;
        }
        return nullptr;
    }

private:
    struct Entry {
        Ref<T> ref;
        uint32_t slot;
    };
    struct State {
        std::vector<Entry> entries;
        // Slot of a listed member -> its entry.
        std::unordered_map<uint32_t, size_t> index;
        std::vector<T*> items;
        bool changed = false;
    };

    static State& Get() {
        static State state;
        return state;
    }

    static void Compact(State& s) {
        size_t kept = 0;
        s.items.clear();
        for (size_t i = 0; i < s.entries.size(); ++i) {
            const Entry e = s.entries[i];
            T* item = e.ref.Get();
            if (!item) {
                if (const auto at = s.index.find(e.slot); at != s.index.end() && at->second == i) s.index.erase(at);
                continue;
            }
            if (kept != i) {
                s.entries[kept] = e;
                s.index[e.slot] = kept;
            }
            s.items.push_back(item);
            ++kept;
        }
        s.entries.resize(kept);
        s.changed = false;
    }
};

}  // namespace engine
