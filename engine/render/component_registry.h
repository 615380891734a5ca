// The enabled components of one kind, in the order they were enabled, for the renderer to walk.
#pragma once

#include <algorithm>
#include <vector>

namespace engine {

// Members add themselves in OnEnable and leave in OnDisable (and their destructor, for worlds torn
// down without a disable pass), so a listed pointer is always live.
template <class T>
class ComponentRegistry {
public:
    static void Add(T* item) {
        auto& list = Items();
        if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
    }
    static void Remove(T* item) {
        auto& list = Items();
        list.erase(std::remove(list.begin(), list.end(), item), list.end());
    }
    static std::vector<T*>& Items() {
        static std::vector<T*> items;
        return items;
    }
};

}  // namespace engine
