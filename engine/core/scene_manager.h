// Scenes registered by name and build index; loads and unloads asked for now, carried out next frame.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene.h"

namespace engine {

class GameObject;
class World;

enum class LoadSceneMode { Single, Additive };

class SceneManager {
public:
    // Builds a scene's objects in code, as an editor would have authored them.
    using Builder = std::function<void(Scene&)>;

    explicit SceneManager(World& world) : world_(world) {}

    // Build indices follow the order of registration, from 0.
    void Register(const std::string& name, Builder builder);
    bool IsRegistered(const std::string& name) const;
    int RegisteredCount() const { return static_cast<int>(registered_.size()); }

    // Carried out at the start of the next frame, in the order asked.
    void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    void UnloadScene(const std::string& name);
    bool HasPending() const { return !pending_.empty(); }
    void ApplyPending();

    // Loaded scenes, oldest first; the scene of objects kept across loads is not among them.
    int SceneCount() const { return static_cast<int>(loaded_.size()); }
    Scene& GetSceneAt(int index) const { return *loaded_.at(static_cast<size_t>(index)); }
    Scene* GetSceneByName(const std::string& name) const;
    bool IsSceneOpen(const std::string& name) const { return GetSceneByName(name) != nullptr; }
    Scene* ActiveScene() const { return active_; }
    void SetActiveScene(Scene& scene) { active_ = &scene; }

    // Moves a root object (or the root above it) into the scene that outlives every load.
    void DontDestroyOnLoad(GameObject& object);
    Scene& KeptScene() { return kept_; }

    // Where an object made now without a parent goes.
    Scene& CreationScene();
    // Every loaded scene and then the kept one, for searches over all objects.
    std::vector<Scene*> AllScenes();
    // Unloads everything now (quit or teardown).
    void UnloadAll();

private:
    struct Registered {
        std::string name;
        Builder builder;
    };
    struct Request {
        bool load;
        std::string name;
        LoadSceneMode mode;
    };

    void Load(const Registered& entry, LoadSceneMode mode);
    void Unload(Scene& scene);
    const Registered* Find(const std::string& name) const;

    World& world_;
    std::vector<Registered> registered_;
    std::vector<Request> pending_;
    std::vector<std::unique_ptr<Scene>> loaded_;
    Scene kept_{"DontDestroyOnLoad", -1};
    Scene* active_ = nullptr;
    Scene* building_ = nullptr;
};

}  // namespace engine
