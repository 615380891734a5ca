// Ref<T>: a handle to an engine object that reads as null once the object is destroyed.
#pragma once

#include <cstdint>
#include <type_traits>

#include "engine/core/object.h"

namespace engine {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) {
        if (object) {
            ptr_ = object;
            slot_ = object->Slot();
            generation_ = object->Generation();
        }
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    // Null when empty or when the object has been destroyed.
    T* Get() const {
        if (!ptr_ || !Object::Lookup(slot_, generation_)) return nullptr;
        return ptr_;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    // Whether this handle holds `object` and it is alive; the cheap pointer test comes first.
    bool Is(const T* object) const { return object && ptr_ == object && Get(); }

    // Two handles are equal when they were made from the same object (alive or not).
    bool operator==(const Ref& other) const {
        return ptr_ == other.ptr_ && slot_ == other.slot_ && generation_ == other.generation_;
    }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* ptr_ = nullptr;
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace engine
