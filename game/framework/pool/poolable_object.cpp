// Handing a copy out and taking it back; every hook may destroy the copy, so each is checked.
#include "game/framework/pool/poolable_object.h"

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "game/framework/pool/object_pooler.h"
#include "game/framework/pool/pool_list.h"

// Moves a copy between use and rest, checking a Ref to itself after each step that runs foreign
// code, because no member may be touched once the copy is destroyed.
void PoolableObject::Activate() {
    engine::Ref<PoolableObject> self(this);
    gameObject().SetActive(true);
    if (!self) return;
    Init();
    if (!self) return;
    isActive_ = true;
}

void PoolableObject::Deactivate() {
    engine::Ref<PoolableObject> self(this);
    isActive_ = false;
    if (auto list = poolList_.lock()) list->NoteFree(poolIndex_);
    if (OnDeactivate) {
        // The hook runs from a local copy, since it may reassign OnDeactivate or destroy this
        // object while executing.
        auto hook = OnDeactivate;
        hook(*this);
        if (!self) return;
    }
    CleanUp();
    if (!self) return;
    if (ObjectPooler* pooler = ObjectPooler::Instance()) {
        transform().SetParent(&pooler->transform(), true);
    }
    gameObject().SetActive(false);
    if (!self) return;
    OnDeactivate = nullptr;
}
