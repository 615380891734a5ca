// The sun's registration and direction.
#include "engine/render/light.h"

#include "engine/core/transform.h"
#include "engine/core/component_registry.h"

namespace engine {

// Enabling and disabling a light add it to and remove it from a shared registry, and Sun reads
// that registry's first entry.
Light* Light::Sun() {
    return ComponentRegistry<Light>::First();
}

glm::vec3 Light::Direction() const {
    return transform().Forward();
}

void Light::OnEnable() {
    ComponentRegistry<Light>::Add(this);
}

void Light::OnDisable() {
    ComponentRegistry<Light>::Remove(this);
}

}  // namespace engine
