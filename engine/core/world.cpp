// Lifecycle bookkeeping: activation, Awake/OnEnable/Start, per-frame lists and destroys.
#include "engine/core/world.h"

#include <algorithm>
#include <chrono>

#include "engine/core/log.h"

namespace engine {

namespace {
// Drives components through their lifecycle by flags kept on each one, so that a callback comes
// once per change of state even when callbacks cause further changes. Attach and RefreshActive
// lead to WakeComponent and then NotifyEnabled, which queues a first Start; RunStarts marks the
// component started and due, and RunList then calls it in creation order. Callbacks may destroy,
// add or switch objects, so the loops hold Ref handles and test them again after calls. RunStarts
// has to come before a component's first per-frame call, as one that has not started is in no due
// list.
World* current = nullptr;
}

World::World() : scenes_(*this), templates_(*this), previous_(current) { current = this; }

// Scenes go while this world is still current, so teardown code that reaches for World::Current()
// finds it. Worlds must end in reverse order of creation, because each puts back the one it
// replaced.
World::~World() {
    scenes_.UnloadAll();
    current = previous_;
}

World& World::Current() { return *current; }

bool World::Exists() { return current != nullptr; }

void World::Attach(GameObject& object, Behaviour& component, uint8_t hooks) {
    component.order_ = nextOrder_++;
    component.listedHooks_ = hooks;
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
    // Taken out first, since an Awake below may suspend and resume again and fill the member queue
    // anew.
    auto waiting = std::move(deferredAwake_);
    deferredAwake_.clear();
    for (const Ref<Behaviour>& ref : waiting) {
        Behaviour* c = ref.Get();
        // A component on an inactive object leaves the queue without Awake; Activate wakes it when
        // the object is switched on.
        if (!c || !c->owner_->activeInHierarchy_) continue;
        WakeComponent(*c);
        if (ref && c->enabled_ && c->owner_->activeInHierarchy_) NotifyEnabled(*c);
    }
}

void World::WakeComponent(Behaviour& component) {
    if (component.awoken_) return;
    // Set before the call, so an Awake that switches its own object off and on does not run twice.
    component.awoken_ = true;
    component.Awake();
}

void World::NotifyEnabled(Behaviour& component) {
    if (component.enableNotified_ || component.destroying_) return;
    component.enableNotified_ = true;
    RefreshDue(component);
    // Switching off and on again before RunStarts must not queue a second entry.
    if (!component.started_ && !component.startQueued_) {
        component.startQueued_ = true;
        pendingStarts_.emplace_back(&component);
    }
    // Last, because OnEnable may disable or destroy the component.
    component.OnEnable();
}

void World::NotifyDisabled(Behaviour& component) {
    if (!component.enableNotified_) return;
    component.enableNotified_ = false;
    RefreshDue(component);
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
        // An earlier callback may have destroyed this object or switched it back; in the second
        // case the nested RefreshActive has already told its components.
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
        // A child switched off by itself is inactive whatever its parents do, so its whole subtree
        // is left alone.
        if (c.activeSelf_) MarkActive(c, active, changed);
    }
}

void World::Activate(GameObject& object) {
    Ref<GameObject> self(&object);
    // Indexed with the size read anew, as Awake may add components and move the vector. One added
    // here was already woken by Attach, and the flags make the second visit do nothing.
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
            // Cleared even if the component is skipped for being disabled, so its next
            // NotifyEnabled can queue it again.
            c->startQueued_ = false;
            if (c->started_ || !c->enableNotified_) continue;
            c->started_ = true;
            // Joins the lists before Start runs; if Start disables the component, NotifyDisabled
            // takes it out again.
            RefreshDue(*c);
            c->Start();
        }
    }
}

void World::RefreshDue(Behaviour& component) {
    const bool due = component.enableNotified_ && component.started_;
    if (due == component.due_) return;
    component.due_ = due;
    const struct {
        uint8_t hook;
        DueList& list;
    } lists[] = {{Behaviour::kUpdate, updates_}, {Behaviour::kLateUpdate, lateUpdates_}, {Behaviour::kFixedUpdate, fixedUpdates_}};
    for (const auto& [hook, list] : lists) {
        if (!(component.listedHooks_ & hook)) continue;
        due ? Join(list, component) : Leave(list, component);
    }
}

void World::Join(DueList& list, Behaviour& component) {
    auto& entries = list.entries;
    const auto at = std::lower_bound(entries.begin(), entries.end(), component.order_,
                                     [](const DueList::Entry& e, uint64_t order) { return e.order < order; });
    if (at != entries.end() && at->order == component.order_) {
        at->component = &component;  // back into the hole it left earlier
        return;
    }
    // With the pass at index 2, an entry going in at index 1 pushes the running one to 3, so the
    // cursor becomes 3 and the next step goes to 4.
    const size_t index = static_cast<size_t>(at - entries.begin());
    entries.insert(at, {component.order_, &component});
    // A pass at or past this place has already been here; it must not come again.
    if (list.passing && index <= list.cursor) ++list.cursor;
}

void World::Leave(DueList& list, const Behaviour& component) {
    auto& entries = list.entries;
    const auto at = std::lower_bound(entries.begin(), entries.end(), component.order_,
                                     [](const DueList::Entry& e, uint64_t order) { return e.order < order; });
    if (at == entries.end() || at->order != component.order_) return;
    // Erasing would shift entries under a running pass, so only the handle is emptied and the
    // order stays for later searches.
    at->component = nullptr;
    list.holes = true;
}

void World::RunHook(Behaviour& c, uint8_t hook) {
    if (hook == Behaviour::kUpdate) c.Update();
    if (hook == Behaviour::kLateUpdate) c.LateUpdate();
    if (hook == Behaviour::kFixedUpdate) c.FixedUpdate();
}

void World::RunList(DueList& list, uint8_t hook) {
    // A component that becomes due during the pass is met if it comes after the one running, as
    // a walk over every component in creation order would meet it.
    list.passing = true;
    for (list.cursor = 0; list.cursor < list.entries.size(); ++list.cursor) {
        // A copy, because the hook may insert into entries and move them.
        const Ref<Behaviour> ref = list.entries[list.cursor].component;
        Behaviour* c = ref.Get();
        if (!c) {
            list.holes = true;  // left, or freed without being told
            continue;
        }
        if (probe_) {
            const auto start = std::chrono::steady_clock::now();
            RunHook(*c, hook);
            if (Behaviour* still = ref.Get()) {
                probe_->Measured(*still, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            }
        } else {
            RunHook(*c, hook);
        }
        // It turned out not to override this call: out of the list for good.
        if (Behaviour* still = ref.Get(); still && (still->inheritedHooks_ & hook)) {
            // With listedHooks_ 3 and hook 1 the mask is 254 and 2 remains; RefreshDue then skips
            // this hook when the component becomes due again.
            still->listedHooks_ &= static_cast<uint8_t>(~hook);
            Leave(list, *still);
        }
    }
    list.passing = false;
    if (!list.holes) return;
    std::erase_if(list.entries, [](const DueList::Entry& e) { return !e.component; });
    list.holes = false;
}

}  // namespace engine
