// A loaded scene: its name, build index and root objects, in the order they were made.
#pragma once

#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
public:
    Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }
    // -1 for scenes outside the build list (the one for objects kept across loads).
    int BuildIndex() const { return buildIndex_; }
    const std::vector<GameObject*>& Roots() const { return roots_; }
    int RootCount() const { return static_cast<int>(roots_.size()); }

private:
    friend class GameObject;
    friend class World;
    friend class SceneManager;

    void AddRoot(GameObject* object) { roots_.push_back(object); }
    void RemoveRoot(GameObject* object);

    std::string name_;
    int buildIndex_;
    std::vector<GameObject*> roots_;
};

}  // namespace engine
