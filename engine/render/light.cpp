// The sun's registration and direction.
#include "engine/render/light.h"

#include "engine/core/transform.h"
#include "engine/render/component_registry.h"

namespace engine {

Light::~Light() {
    ComponentRegistry<Light>::Remove(this);
}

Light* Light::Sun() {
    const auto& lights = ComponentRegistry<Light>::Items();
    return lights.empty() ? nullptr : lights.front();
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
