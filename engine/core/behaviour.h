// Base of every component: the lifecycle hooks the world calls, and access to its object.
#pragma once

#include <cstdint>
#include <type_traits>
#include <utility>

#include "engine/core/object.h"

namespace engine {

class GameObject;
class Transform;

class Behaviour : public Object {
public:
    Behaviour() = default;
    ~Behaviour() override = default;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, on an object that is active in the hierarchy, and told so (OnEnable has run).
    bool IsActiveAndEnabled() const { return enableNotified_; }

    // Lifecycle hooks; override what the component needs. Awake runs on creation, or on the first
    // activation of an object created inactive; Start runs once, before the first Update.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // Only components that override these are iterated for them.
    virtual void Update() { inheritedHooks_ |= kUpdate; }
    virtual void LateUpdate() { inheritedHooks_ |= kLateUpdate; }
    virtual void FixedUpdate() { inheritedHooks_ |= kFixedUpdate; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}

    // Routines live in engine/time (routine.h); these find it through the routine's own type,
    // so the object model does not depend on the clock.
    template <class R>
    auto StartRoutine(R&& routine) {
        return StartRoutineOn(*this, std::forward<R>(routine));
    }
    template <class H>
    void StopRoutine(const H& handle) {
        StopRoutineHandle(handle);
    }

    static constexpr uint8_t kUpdate = 1;
    static constexpr uint8_t kLateUpdate = 2;
    static constexpr uint8_t kFixedUpdate = 4;

private:
    friend class World;
    friend class GameObject;

    GameObject* owner_ = nullptr;
    uint64_t order_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableNotified_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool destroying_ = false;
    uint8_t inheritedHooks_ = 0;
    // The per-frame lists it belongs in, and whether it is in them now (enabled and started).
    uint8_t listedHooks_ = 0;
    bool due_ = false;
};

// Which of the per-frame hooks T overrides; when that cannot be seen (a private override) the
// component is visited once and dropped if it turns out not to override.
template <class T>
constexpr uint8_t OverriddenHooks() {
    uint8_t hooks = 0;
    if constexpr (requires { &T::Update; }) {
        if (!std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>) hooks |= Behaviour::kUpdate;
    } else {
        hooks |= Behaviour::kUpdate;
    }
    if constexpr (requires { &T::LateUpdate; }) {
        if (!std::is_same_v<decltype(&T::LateUpdate), void (Behaviour::*)()>)
            hooks |= Behaviour::kLateUpdate;
    } else {
        hooks |= Behaviour::kLateUpdate;
    }
    if constexpr (requires { &T::FixedUpdate; }) {
        if (!std::is_same_v<decltype(&T::FixedUpdate), void (Behaviour::*)()>)
            hooks |= Behaviour::kFixedUpdate;
    } else {
        hooks |= Behaviour::kFixedUpdate;
    }
    return hooks;
}

}  // namespace engine
