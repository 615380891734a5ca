// Scene registration, deferred loads and unloads, and the scene for objects kept across loads.
#include "engine/core/scene_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

// Load and unload requests queue in pending_ until ApplyPending runs them in order through Load
// and Unload. While a builder runs, building_ names its scene, and CreationScene prefers that over
// active_ when placing new root objects. Loaded scenes are owned by loaded_, while kept_ is a
// plain member outside that list, which is why a Single load does not touch it.
void SceneManager::Register(const std::string& name, Builder builder) {
    if (Find(name)) {
        Log::Error("Scene '" + name + "' is registered twice");
        return;
    }
    registered_.push_back({name, std::move(builder)});
}

bool SceneManager::IsRegistered(const std::string& name) const { return Find(name) != nullptr; }

const SceneManager::Registered* SceneManager::Find(const std::string& name) const {
    for (const Registered& entry : registered_) {
        if (entry.name == name) return &entry;
    }
    return nullptr;
}

void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    if (!Find(name)) {
        Log::Error("Scene '" + name + "' cannot be loaded: no scene has that name");
        return;
    }
    pending_.push_back({true, name, mode});
}

void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    if (buildIndex < 0 || buildIndex >= RegisteredCount()) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) +
                   " cannot be loaded: there are " + std::to_string(RegisteredCount()) + " scenes");
        return;
    }
    pending_.push_back({true, registered_[static_cast<size_t>(buildIndex)].name, mode});
}

void SceneManager::UnloadScene(const std::string& name) {
    // The name is checked when the request is applied, so a scene whose load is queued just ahead
    // can be unloaded too. The mode is not read for unloads.
    pending_.push_back({false, name, LoadSceneMode::Additive});
}

void SceneManager::ApplyPending() {
    // Requests made while these run (from Awake or OnDestroy) wait for the next frame.
    auto requests = std::move(pending_);
    pending_.clear();
    for (const Request& request : requests) {
        if (request.load) {
            // Find cannot give null here, as both LoadScene calls queue names that are registered.
            Load(*Find(request.name), request.mode);
        } else if (Scene* scene = GetSceneByName(request.name)) {
            Unload(*scene);
        } else {
            Log::Error("Scene '" + request.name + "' cannot be unloaded: it is not loaded");
        }
    }
}

Scene* SceneManager::GetSceneByName(const std::string& name) const {
    for (const auto& scene : loaded_) {
        if (scene->Name() == name) return scene.get();
    }
    return nullptr;
}

void SceneManager::Load(const Registered& entry, LoadSceneMode mode) {
    if (mode == LoadSceneMode::Single) {
        while (!loaded_.empty()) Unload(*loaded_.back());
    }
    // The build index is the entry's distance from the start of the vector: the third one
    // registered gets 2.
    const int index = static_cast<int>(&entry - registered_.data());
    loaded_.push_back(std::make_unique<Scene>(entry.name, index));
    Scene* scene = loaded_.back().get();
    if (!active_ || mode == LoadSceneMode::Single) active_ = scene;
    Scene* outer = building_;
    building_ = scene;
    world_.SuspendAwake();
    entry.builder(*scene);
    // Put back before ResumeAwake, so root objects made by an Awake that it sets off are no longer
    // forced into this scene.
    building_ = outer;
    world_.ResumeAwake();
}

void SceneManager::Unload(Scene& scene) {
    // OnDestroy may make objects in the scene it belongs to; they go too.
    for (int pass = 0; pass < 8 && !scene.roots_.empty(); ++pass) {
        // Newest first: each root then leaves from the end of the list, so a big scene goes in linear time.
        std::vector<Ref<GameObject>> roots(scene.roots_.rbegin(), scene.roots_.rend());
        // Destroying one root may take others with it; a Ref to one already gone reads as null and
        // is skipped. The pass limit ends the loop even if OnDestroy keeps making objects.
        for (const Ref<GameObject>& root : roots) {
            if (GameObject* o = root.Get()) world_.DestroyNow(*o);
        }
    }
    auto it = std::find_if(loaded_.begin(), loaded_.end(), [&](const auto& s) { return s.get() == &scene; });
    // The kept scene is not in loaded_, so it is emptied but stays in place.
    if (it == loaded_.end()) return;
    loaded_.erase(it);
    // The scene is already destroyed here, so nothing but its address may be used. The oldest
    // scene left becomes active.
    if (active_ == &scene) active_ = loaded_.empty() ? nullptr : loaded_.front().get();
}

void SceneManager::UnloadAll() {
    while (!loaded_.empty()) Unload(*loaded_.back());
    Unload(kept_);
}

void SceneManager::DontDestroyOnLoad(GameObject& object) {
    GameObject* root = &object;
    while (root->transform().Parent()) root = &root->transform().Parent()->gameObject();
    if (root->GetScene() == &kept_) return;
    // Must come before the move, while GetScene still names the scene whose list holds the root.
    root->GetScene()->RemoveRoot(root);
    root->MoveToScene(&kept_);
    kept_.AddRoot(root);
}

Scene& SceneManager::CreationScene() {
    if (building_) return *building_;
    // The untitled scene sits in loaded_ like the others, so the next Single load clears it away.
    if (!active_) {
        // Objects made before any scene is loaded go into an untitled one, as they must live somewhere.
        loaded_.push_back(std::make_unique<Scene>("", -1));
        active_ = loaded_.back().get();
    }
    return *active_;
}

std::vector<Scene*> SceneManager::AllScenes() {
    std::vector<Scene*> all;
    for (const auto& scene : loaded_) all.push_back(scene.get());
    all.push_back(&kept_);
    return all;
}

}  // namespace engine
