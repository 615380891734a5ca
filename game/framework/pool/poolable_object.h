// Base of every pooled component: handed out with Activate, given back with Deactivate.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>

#include "engine/core/behaviour.h"

class PoolList;

class PoolableObject : public engine::Behaviour {
public:
    // Handed out; false while the copy rests in the pool.
    bool IsActive() const { return isActive_; }

    // Switches the object on, then Init.
    void Activate();
    // OnDeactivate, CleanUp, back under the pooler keeping its world position, switched off.
    void Deactivate();

    // Per-use reset hooks of the pooled kinds.
    virtual void Init() {}
    virtual void CleanUp() {}

    // Called once, at the next Deactivate, with this copy; then cleared.
    std::function<void(PoolableObject&)> OnDeactivate;

private:
    friend class ObjectPooler;
    friend class PoolList;

    bool isActive_ = false;
    std::weak_ptr<PoolList> poolList_;
    std::size_t poolIndex_ = 0;
};
