// Destroying objects and components (deferred or at once), and quitting.
#include <algorithm>

#include "engine/core/world.h"

namespace engine {

// Removes objects and components, either at once or queued until FlushDestroys; the destroying_
// flag keeps one from being queued twice. For an object, DestroyNow disables the components of the
// whole tree, then sends OnDestroy, then has Delete unhook and free it. A component takes the same
// steps in DestroyComponentNow and ends by leaving its owner's list. Quit tells awake components
// first and then unloads the scenes.
void World::Destroy(GameObject* object) {
    if (!object || object->destroying_) return;
    object->destroying_ = true;
    destroyObjects_.emplace_back(object);
}

void World::Destroy(Behaviour* component) {
    if (!component || component->destroying_) return;
    component->destroying_ = true;
    destroyComponents_.emplace_back(component);
}

void World::DestroyImmediate(GameObject* object) {
    if (object) DestroyNow(*object);
}

void World::DestroyImmediate(Behaviour* component) {
    if (component) DestroyComponentNow(*component);
}

void World::FlushDestroys() {
    // OnDestroy may destroy more; those go in the same flush.
    while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
        // Walked as a local batch, since appending to the member during the walk could move its
        // storage.
        auto components = std::move(destroyComponents_);
        destroyComponents_.clear();
        for (const Ref<Behaviour>& ref : components) {
            if (Behaviour* c = ref.Get()) DestroyComponentNow(*c);
        }
        auto objects = std::move(destroyObjects_);
        destroyObjects_.clear();
        for (const Ref<GameObject>& ref : objects) {
            if (GameObject* o = ref.Get()) DestroyNow(*o);
        }
    }
}

void World::CollectTree(GameObject& object, std::vector<Ref<GameObject>>& out) {
    out.emplace_back(&object);
    for (Transform* child : object.transform_.Children()) CollectTree(child->gameObject(), out);
}

void World::DestroyNow(GameObject& object) {
    std::vector<Ref<GameObject>> tree;
    CollectTree(object, tree);
    for (const Ref<GameObject>& ref : tree) ref->destroying_ = true;
    // A pass of its own, so that no component in the tree gets OnDestroy from here while a later
    // one still waits for its OnDisable.
    for (const Ref<GameObject>& ref : tree) {
        for (size_t i = 0; ref && i < ref->components_.size(); ++i) {
            NotifyDisabled(*ref->components_[i]);
        }
    }
    for (const Ref<GameObject>& ref : tree) {
        for (size_t i = 0; ref && i < ref->components_.size(); ++i) {
            Behaviour& c = *ref->components_[i];
            // Both conditions together mean that OnDestroy has already been sent, or that Awake
            // never ran and none is owed.
            if (c.destroying_ && !c.awoken_) continue;
            const bool wasAwake = c.awoken_;
            c.destroying_ = true;
            c.awoken_ = false;
            if (wasAwake) c.OnDestroy();
        }
    }
    Ref<GameObject> self(&object);
    if (self) Delete(object);
}

void World::DestroyComponentNow(Behaviour& component) {
    Ref<Behaviour> self(&component);
    // Set before NotifyDisabled, so an OnDisable that enables the component again brings no
    // OnEnable: NotifyEnabled turns it away.
    component.destroying_ = true;
    NotifyDisabled(component);
    if (self && component.awoken_) {
        component.awoken_ = false;
        component.OnDestroy();
    }
    if (!self) return;
    auto& list = component.owner_->components_;
    // Searched for only now, as the callbacks may have added or removed components and shifted the
    // list.
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == &component; });
    if (it != list.end()) list.erase(it);
}

void World::Delete(GameObject& object) {
    if (object.transform_.Parent()) {
        object.transform_.Detach();
    } else {
        object.scene_->RemoveRoot(&object);
    }
    delete &object;
}

void World::Quit() {
    if (quit_) return;
    // Set before the callbacks, so a Quit called from OnApplicationQuit returns at once.
    quit_ = true;
    for (Scene* scene : scenes_.AllScenes()) {
        std::vector<Ref<GameObject>> objects;
        for (GameObject* root : scene->Roots()) CollectTree(*root, objects);
        for (const Ref<GameObject>& ref : objects) {
            for (size_t i = 0; ref && i < ref->components_.size(); ++i) {
                if (ref->components_[i]->awoken_) ref->components_[i]->OnApplicationQuit();
            }
        }
    }
    scenes_.UnloadAll();
}

}  // namespace engine
