// Lifecycle bookkeeping: activation, Awake/OnEnable/Start, per-frame lists and destroys.
#include "engine/core/world.h"

#include <algorithm>
#include <chrono>

#include "engine/core/log.h"

namespace engine {

namespace {
World* current = nullptr;
}

World::World() : scenes_(*this), templates_(*this), previous_(current) { current = this; }

World::~World() {
    scenes_.UnloadAll();
    current = previous_;
}

World& World::Current() { return *current; }

bool World::Exists() { return current != nullptr; }

void World::Attach(GameObject& object, Behaviour& component, uint8_t hooks) {
    component.order_ = nextOrder_++;
    if (hooks & Behaviour::kUpdate) updates_.emplace_back(&component);
    if (hooks & Behaviour::kLateUpdate) lateUpdates_.emplace_back(&component);
    if (hooks & Behaviour::kFixedUpdate) fixedUpdates_.emplace_back(&component);
    if (awakeSuspended_ > 0) {
        deferredAwake_.emplace_back(&component);
        return;
    }
    if (!object.activeInHierarchy_) return;
    Ref<Behaviour> alive(&component);
    WakeComponent(component);
    if (alive && component.enabled_ && object.activeInHierarchy_) NotifyEnabled(component);
}

void World::ResumeAwake() {
    if (--awakeSuspended_ > 0) return;
    auto waiting = std::move(deferredAwake_);
    deferredAwake_.clear();
    for (const Ref<Behaviour>& ref : waiting) {
        Behaviour* c = ref.Get();
        if (!c || !c->owner_->activeInHierarchy_) continue;
        WakeComponent(*c);
        if (ref && c->enabled_ && c->owner_->activeInHierarchy_) NotifyEnabled(*c);
    }
}

void World::WakeComponent(Behaviour& component) {
    if (component.awoken_) return;
    component.awoken_ = true;
    component.Awake();
}

void World::NotifyEnabled(Behaviour& component) {
    if (component.enableNotified_ || component.destroying_) return;
    component.enableNotified_ = true;
    component.RefreshDue();
    if (!component.started_ && !component.startQueued_) {
        component.startQueued_ = true;
        pendingStarts_.emplace_back(&component);
    }
    component.OnEnable();
}

void World::NotifyDisabled(Behaviour& component) {
    if (!component.enableNotified_) return;
    component.enableNotified_ = false;
    component.RefreshDue();
    component.OnDisable();
}

void World::RefreshActive(GameObject& object) {
    const Transform* parent = object.transform_.Parent();
    const bool active = object.activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
    if (active == object.activeInHierarchy_) return;
    if (object.transform_.Children().empty()) {
        // Pooled pieces are mostly leaves: no list to build for them.
        object.activeInHierarchy_ = active;
        if (!active) ++object.deactivations_;
        active ? Activate(object) : Deactivate(object);
        return;
    }
    // Flags first, for the whole subtree, so callbacks see the tree as it now is. The list is
    // lent from a stack kept between calls, as callbacks may switch other trees meanwhile.
    if (changedDepth_ == changedLists_.size()) changedLists_.emplace_back();
    std::vector<Ref<GameObject>>& changed = changedLists_[changedDepth_++];
    changed.clear();
    MarkActive(object, active, changed);
    for (const Ref<GameObject>& ref : changed) {
        GameObject* o = ref.Get();
        if (!o || o->activeInHierarchy_ != active) continue;
        if (active) {
            Activate(*o);
        } else {
            Deactivate(*o);
        }
    }
    --changedDepth_;
}

void World::MarkActive(GameObject& object, bool active, std::vector<Ref<GameObject>>& changed) {
    object.activeInHierarchy_ = active;
    if (!active) ++object.deactivations_;
    changed.emplace_back(&object);
    for (Transform* child : object.transform_.Children()) {
        GameObject& c = child->gameObject();
        if (c.activeSelf_) MarkActive(c, active, changed);
    }
}

void World::Activate(GameObject& object) {
    Ref<GameObject> self(&object);
    for (size_t i = 0; self && i < object.components_.size(); ++i) {
        Behaviour& c = *object.components_[i];
        if (awakeSuspended_ > 0) {
            deferredAwake_.emplace_back(&c);
            continue;
        }
        if (!object.activeInHierarchy_) return;
        Ref<Behaviour> alive(&c);
        WakeComponent(c);
        if (self && alive && c.enabled_ && object.activeInHierarchy_) NotifyEnabled(c);
    }
}

void World::Deactivate(GameObject& object) {
    Ref<GameObject> self(&object);
    for (size_t i = 0; self && i < object.components_.size(); ++i) {
        if (object.activeInHierarchy_) return;
        NotifyDisabled(*object.components_[i]);
    }
}

void World::RunStarts() {
    // Starts can make new components; they start in this same pass, before any Update.
    for (int round = 0; round < 64 && !pendingStarts_.empty(); ++round) {
        auto batch = std::move(pendingStarts_);
        pendingStarts_.clear();
        for (const Ref<Behaviour>& ref : batch) {
            Behaviour* c = ref.Get();
            if (!c) continue;
            c->startQueued_ = false;
            if (c->started_ || !c->enableNotified_) continue;
            c->started_ = true;
            c->RefreshDue();
            c->Start();
        }
    }
}

void World::RunHook(Behaviour& c, uint8_t hook) {
    if (hook == Behaviour::kUpdate) c.Update();
    if (hook == Behaviour::kLateUpdate) c.LateUpdate();
    if (hook == Behaviour::kFixedUpdate) c.FixedUpdate();
}

void World::RunList(std::vector<Ref<Behaviour>>& list, uint8_t hook) {
    // Idle entries (pooled, disabled, not yet started) are passed over on their slot's mark
    // alone. After a component is destroyed, one pass looks at every entry to sweep out the dead.
    uint64_t& swept = sweptAt_[hook >> 1];
    const bool everyEntry = swept != Behaviour::DestroyedCount();
    swept = Behaviour::DestroyedCount();
    bool holes = false;
    const size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
        if (!everyEntry && !(Object::MarksAt(list[i].Slot()) & Behaviour::kDueMark)) continue;
        const Ref<Behaviour> ref = list[i];
        Behaviour* c = ref.Get();
        if (!c) {
            holes = true;
            continue;
        }
        if (!c->enableNotified_ || !c->started_) continue;
        if (probe_) {
            const auto start = std::chrono::steady_clock::now();
            RunHook(*c, hook);
            if (Behaviour* still = ref.Get()) {
                probe_->Measured(*still, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            }
        } else {
            RunHook(*c, hook);
        }
        if (Behaviour* still = ref.Get(); still && (still->inheritedHooks_ & hook)) {
            list[i] = nullptr;
            holes = true;
        }
    }
    if (holes) std::erase_if(list, [](const Ref<Behaviour>& r) { return !r; });
}

}  // namespace engine
