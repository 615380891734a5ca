// Templates (prefabs): builder functions registered by name, and copies made from them.
#pragma once

#include <functional>
#include <map>
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class GameObject;
class Transform;
class World;

class TemplateLibrary {
public:
    // Fills a fresh object (named after the template) with its components and children.
    using Builder = std::function<void(GameObject&)>;

    explicit TemplateLibrary(World& world) : world_(world) {}

    void Register(const std::string& name, Builder builder);
    bool Has(const std::string& name) const { return builders_.count(name) > 0; }

    // A copy at the parent's origin (or the world's); null, with an error logged, for unknown names.
    GameObject* Instantiate(const std::string& name, Transform* parent = nullptr);
    // A copy placed at a world position and rotation, under the parent when given.
    GameObject* Instantiate(const std::string& name, const glm::vec3& position,
                            const glm::quat& rotation, Transform* parent = nullptr);

private:
    GameObject* Build(const std::string& name, Transform* parent, const glm::vec3* position,
                      const glm::quat* rotation);

    World& world_;
    std::map<std::string, Builder, std::less<>> builders_;
};

}  // namespace engine
