// The live object world: lifecycle calls in the frame's order, destroys, scenes and templates.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/scene_manager.h"
#include "engine/core/template_library.h"

namespace engine {

// Told how long each component's per-frame call took; benchmarks split a frame by area with it.
class UpdateProbe {
public:
    virtual ~UpdateProbe() = default;
    virtual void Measured(const Behaviour& component, double seconds) = 0;
};

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world in force (one at a time; tests make their own).
    static World& Current();
    static bool Exists();

    SceneManager& Scenes() { return scenes_; }
    TemplateLibrary& Templates() { return templates_; }

    // The frame's lifecycle steps; the frame loop calls them in its order.
    void RunStarts();
    void RunFixedUpdate() { RunList(fixedUpdates_, Behaviour::kFixedUpdate); }
    void RunUpdate() { RunList(updates_, Behaviour::kUpdate); }
    void RunLateUpdate() { RunList(lateUpdates_, Behaviour::kLateUpdate); }
    void FlushDestroys();
    // OnApplicationQuit everywhere, then every scene unloaded.
    void Quit();

    // Destroyed at the end of the frame; the object stays usable until then.
    void Destroy(GameObject* object);
    void Destroy(Behaviour* component);
    void DestroyImmediate(GameObject* object);
    void DestroyImmediate(Behaviour* component);

    // While suspended (a scene or template being built), new components wait for their Awake.
    void SuspendAwake() { ++awakeSuspended_; }
    void ResumeAwake();

    // The first active, enabled component of type T over all loaded scenes, in tree order.
    template <class T>
    T* FindObjectOfType() {
        for (Scene* scene : scenes_.AllScenes()) {
            for (GameObject* root : scene->Roots()) {
                if (T* found = root->GetComponentInChildren<T>(false)) {
                    if (found->Enabled()) return found;
                }
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType() {
        std::vector<T*> found;
        for (Scene* scene : scenes_.AllScenes()) {
            for (GameObject* root : scene->Roots()) {
                for (T* t : root->GetComponentsInChildren<T>(false)) found.push_back(t);
            }
        }
        return found;
    }

    // Components that get Update calls now: enabled, on an active object, started.
    size_t UpdateListSize() const { return updates_.entries.size(); }
    // Null (the default) times nothing.
    void SetUpdateProbe(UpdateProbe* probe) { probe_ = probe; }

private:
    friend class GameObject;
    friend class Behaviour;
    friend class SceneManager;

    void Attach(GameObject& object, Behaviour& component, uint8_t hooks);
    void RefreshActive(GameObject& object);
    void MarkActive(GameObject& object, bool active, std::vector<Ref<GameObject>>& changed);
    void Activate(GameObject& object);
    void Deactivate(GameObject& object);
    void CollectTree(GameObject& object, std::vector<Ref<GameObject>>& out);
    void WakeComponent(Behaviour& component);
    void NotifyEnabled(Behaviour& component);
    void NotifyDisabled(Behaviour& component);
    // The components due for one per-frame call, in creation order. Pooled and disabled ones
    // are left out rather than passed over every frame. One that stops being due leaves a hole
    // (its order kept, so the list stays sorted), swept out after the pass.
    struct DueList {
        struct Entry {
            uint64_t order;
            Ref<Behaviour> component;
        };
        std::vector<Entry> entries;
        // While a pass runs: the entry it is at, moved along when an entry goes in before it.
        size_t cursor = 0;
        bool passing = false;
        bool holes = false;
    };
    // Puts a component into or takes it out of its lists when it becomes due or stops being due.
    void RefreshDue(Behaviour& component);
    static void Join(DueList& list, Behaviour& component);
    static void Leave(DueList& list, const Behaviour& component);
    void RunList(DueList& list, uint8_t hook);
    static void RunHook(Behaviour& c, uint8_t hook);
    void DestroyNow(GameObject& object);
    void DestroyComponentNow(Behaviour& component);
    void Delete(GameObject& object);

    SceneManager scenes_;
    TemplateLibrary templates_;
    DueList updates_;
    DueList lateUpdates_;
    DueList fixedUpdates_;
    std::vector<Ref<Behaviour>> pendingStarts_;
    std::vector<Ref<Behaviour>> deferredAwake_;
    std::vector<Ref<GameObject>> destroyObjects_;
    // RefreshActive's lists of changed objects, one per nesting level; a deque, so a nested
    // call that adds a level leaves the outer lists where they are.
    std::deque<std::vector<Ref<GameObject>>> changedLists_;
    size_t changedDepth_ = 0;
    std::vector<Ref<Behaviour>> destroyComponents_;
    uint64_t nextOrder_ = 1;
    int awakeSuspended_ = 0;
    bool quit_ = false;
    World* previous_ = nullptr;
    UpdateProbe* probe_ = nullptr;
};

// Shorthands for the current world, as components use them.
inline void Destroy(GameObject* object) { World::Current().Destroy(object); }
inline void Destroy(Behaviour* component) { World::Current().Destroy(component); }
inline void DestroyImmediate(GameObject* object) { World::Current().DestroyImmediate(object); }
inline GameObject* Instantiate(const std::string& name, Transform* parent = nullptr) {
    return World::Current().Templates().Instantiate(name, parent);
}
inline GameObject* Instantiate(const std::string& name, const glm::vec3& position,
                               const glm::quat& rotation, Transform* parent = nullptr) {
    return World::Current().Templates().Instantiate(name, position, rotation, parent);
}
template <class T>
T* FindObjectOfType() {
    return World::Current().FindObjectOfType<T>();
}

}  // namespace engine
