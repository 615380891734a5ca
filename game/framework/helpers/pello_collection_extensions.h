// Random picks (plain, filtered, weighted), random removal, shuffling and clean-up of lists.
#pragma once

#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/random.h"

class PelloCollectionExtensions {
public:
    // A uniformly random element; none for an empty list.
    template <class T>
    static std::optional<T> GetRandom(const std::vector<T>& list) {
        if (list.empty()) return std::nullopt;
        return list[Pick(list.size())];
    }

    // A uniformly random element of those matching; none when nothing matches.
    template <class T, class Predicate>
    static std::optional<T> GetRandom(const std::vector<T>& list, Predicate predicate) {
        return GetRandom(Matching(list, predicate));
    }

    // The index of the first element equal to a random matching one; -1 when nothing matches.
    template <class T, class Predicate>
    static int GetRandomIndex(const std::vector<T>& list, Predicate predicate) {
        const std::optional<T> picked = GetRandom(list, predicate);
        if (!picked) return -1;
        for (size_t i = 0; i < list.size(); ++i) {
            if (list[i] == *picked) return static_cast<int>(i);
        }
        return -1;
    }

    // An element picked by GetPriorityRandomIndex over priority(element); none when it gives -1.
    template <class T, class Priority>
    static std::optional<T> GetRandomPriority(const std::vector<T>& list, Priority priority) {
        std::vector<int> weights;
        weights.reserve(list.size());
        for (const T& item : list) weights.push_back(priority(item));
        const int index = GetPriorityRandomIndex(weights);
        if (index < 0) return std::nullopt;
        return list[static_cast<size_t>(index)];
    }

    // The same over the elements that select accepts.
    template <class T, class Select, class Priority>
    static std::optional<T> GetRandomPriority(const std::vector<T>& list, Select select,
                                              Priority priority) {
        return GetRandomPriority(Matching(list, select), priority);
    }

    // r drawn from 0 to the sum of the weights, both included; the first index whose running
    // sum reaches r. -1 for no weights, or when no running sum reaches r.
    static int GetPriorityRandomIndex(const std::vector<int>& weights);

    // Throws std::out_of_range on an empty list.
    template <class T>
    static T RemoveRandom(std::vector<T>& list) {
        if (list.empty()) throw std::out_of_range("Cannot remove a random item from an empty list");
        const size_t index = Pick(list.size());
        T item = std::move(list[index]);
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
        return item;
    }

    // In place, from the end: each slot n - 1 swaps with a random slot in [0, n).
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        for (size_t n = list.size(); n >= 2; --n) {
            using std::swap;
            swap(list[n - 1], list[Pick(n)]);
        }
    }

    template <class T>
    static bool HasIndex(const std::vector<T>& list, int index) {
        return index >= 0 && static_cast<size_t>(index) < list.size();
    }

    // Removes every entry that reads as empty (null pointers, dead handles, empty optionals).
    template <class T>
    static void RemoveNullEntries(std::vector<T>& list) {
        std::erase_if(list, [](const T& item) { return !static_cast<bool>(item); });
    }

    // The last non-empty element that matches; none if there is none.
    template <class T, class Match>
    static std::optional<T> FindLastWithNull(const std::vector<T>& list, Match match) {
        for (auto it = list.rbegin(); it != list.rend(); ++it) {
            if (static_cast<bool>(*it) && match(*it)) return *it;
        }
        return std::nullopt;
    }

private:
    static size_t Pick(size_t count) {
        return static_cast<size_t>(engine::Random::Range(0, static_cast<int>(count)));
    }

    template <class T, class Predicate>
    static std::vector<T> Matching(const std::vector<T>& list, Predicate predicate) {
        std::vector<T> found;
        for (const T& item : list) {
            if (predicate(item)) found.push_back(item);
        }
        return found;
    }
};
