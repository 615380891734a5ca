// Event<Args...>: a multicast callback list; subscribers bound to an owner leave when it is destroyed.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace engine {

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Id = uint64_t;

    // A handler for as long as the event lives, or until Unsubscribe(id).
    Id Subscribe(Handler handler) { return Add(nullptr, std::move(handler)); }
    // A handler that never runs once its owner is destroyed.
    Id Subscribe(Object* owner, Handler handler) { return Add(owner, std::move(handler)); }

    void Unsubscribe(Id id) {
        for (auto& entry : entries_) {
            if (entry->id == id) entry->live = false;
        }
        Prune();
    }
    // Every handler this owner added.
    void Unsubscribe(const Object* owner) {
        for (auto& entry : entries_) {
            if (entry->hasOwner && entry->owner.Get() == owner) entry->live = false;
        }
        Prune();
    }
    void Clear() {
        for (auto& entry : entries_) entry->live = false;
        entries_.clear();
    }

    // Handlers added while firing wait for the next time; handlers removed while firing do not run.
    void Invoke(Args... args) {
        if (entries_.empty()) return;
        const auto snapshot = entries_;
        for (const auto& entry : snapshot) {
            if (!entry->live) continue;
            if (entry->hasOwner && !entry->owner) {
                entry->live = false;
                continue;
            }
            entry->handler(args...);
        }
        Prune();
    }
    void operator()(Args... args) { Invoke(args...); }

    int Count() const {
        int n = 0;
        for (const auto& entry : entries_) n += entry->live && (!entry->hasOwner || entry->owner) ? 1 : 0;
        return n;
    }

private:
    struct Entry {
        Id id;
        bool hasOwner;
        Ref<Object> owner;
        Handler handler;
        bool live = true;
    };

    Id Add(Object* owner, Handler handler) {
        const Id id = nextId_++;
        entries_.push_back(std::make_shared<Entry>(Entry{id, owner != nullptr, Ref<Object>(owner), std::move(handler)}));
        return id;
    }
    void Prune() {
        std::erase_if(entries_, [](const auto& e) { return !e->live || (e->hasOwner && !e->owner); });
    }

    std::vector<std::shared_ptr<Entry>> entries_;
    Id nextId_ = 1;
};

}  // namespace engine
