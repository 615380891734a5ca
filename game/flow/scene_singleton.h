// Base of every manager: one registered instance per type, kept in a slot that empties itself.
#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/core/type_name.h"

template <class T>
class SceneSingleton : public engine::Behaviour {
public:
    // The registered instance, or null (after one error line while the slot stays empty).
    static T* Instance() {
        if (!slot_) PromoteWaiting();
        if (!slot_) {
            if (!missingLogged_) engine::Log::Error("Cannot find the instance of " + engine::TypeName<T>());
            missingLogged_ = true;
            return nullptr;
        }
        return slot_.Get();
    }
    // Whether an instance is registered now, without logging.
    static bool HasInstance() {
        if (!slot_) PromoteWaiting();
        return static_cast<bool>(slot_);
    }

    // Derived managers call this first from their own Awake.
    void Awake() override { Register(); }
    void OnApplicationQuit() override {
        slot_ = nullptr;
        waiting_.clear();
    }

protected:
    void Register() {
        T* self = static_cast<T*>(this);
        if (!slot_) PromoteWaiting();
        if (!slot_) {
            slot_ = self;
            missingLogged_ = false;
        } else if (slot_.Get() != self) {
            // The first one stays in charge; the duplicate waits in case the first goes.
            engine::Log::Error("Duplicate instance of " + engine::TypeName<T>());
            waiting_.emplace_back(self);
        }
    }

private:
    // A duplicate that is still alive takes over an emptied slot.
    static void PromoteWaiting() {
        while (!waiting_.empty() && !slot_) {
            slot_ = waiting_.front();
            waiting_.erase(waiting_.begin());
        }
        if (slot_) missingLogged_ = false;
    }

    static inline engine::Ref<T> slot_;
    static inline std::vector<engine::Ref<T>> waiting_;
    static inline bool missingLogged_ = false;
};
