// Base of every manager: one registered instance per type, found by type when the slot is empty.
#pragma once

#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/core/type_name.h"
#include "engine/core/world.h"

template <class T>
class SceneSingleton : public engine::Behaviour {
public:
    // The registered instance; when none is, the first active one in the loaded scenes. Null
    // (after an error line) when there is none: callers check.
    static T* Instance() {
        if (!slot_) {
            slot_ = engine::World::Exists() ? engine::World::Current().FindObjectOfType<T>() : nullptr;
            if (!slot_) engine::Log::Error("Cannot find the instance of " + engine::TypeName<T>());
        }
        return slot_.Get();
    }
    // Whether an instance is registered now, without looking for one or logging.
    static bool HasInstance() { return static_cast<bool>(slot_); }

    // Derived managers call this first from their own Awake.
    void Awake() override { Register(); }
    void OnApplicationQuit() override { slot_ = nullptr; }

protected:
    void Register() {
        T* self = static_cast<T*>(this);
        if (!slot_) {
            slot_ = self;
        } else if (slot_.Get() != self) {
            // The first one stays in charge; the duplicate is left alone.
            engine::Log::Error("Duplicate instance of " + engine::TypeName<T>());
        }
    }

private:
    static inline engine::Ref<T> slot_;
};
