// Building copies of registered templates; Awake runs once the copy is complete and placed.
#include "engine/core/template_library.h"

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

// Maps a name to a builder function, and registering a name again replaces its builder. Both
// Instantiate forms end in Build, which creates the object, lets the builder fill it and then
// places it, with Awake held back throughout.
void TemplateLibrary::Register(const std::string& name, Builder builder) {
    builders_[name] = std::move(builder);
}

GameObject* TemplateLibrary::Instantiate(const std::string& name, Transform* parent) {
    return Build(name, parent, nullptr, nullptr);
}

GameObject* TemplateLibrary::Instantiate(const std::string& name, const glm::vec3& position,
                                         const glm::quat& rotation, Transform* parent) {
    return Build(name, parent, &position, &rotation);
}

GameObject* TemplateLibrary::Build(const std::string& name, Transform* parent,
                                   const glm::vec3* position, const glm::quat* rotation) {
    auto it = builders_.find(name);
    if (it == builders_.end()) {
        Log::Error("Template '" + name + "' cannot be instantiated: no template has that name");
        return nullptr;
    }
    world_.SuspendAwake();
    GameObject* object = GameObject::Create(name, parent);
    object->SetTemplateName(name);
    it->second(*object);
    // Placed after the builder, so a given position and rotation win over what the builder set.
    // Without them the builder's own placement stands.
    if (position) object->transform().SetPosition(*position);
    if (rotation) object->transform().SetRotation(*rotation);
    world_.ResumeAwake();
    return object;
}

}  // namespace engine
