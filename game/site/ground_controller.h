// The ground under the site, coloured per level.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "engine/render/mesh_renderer.h"
#include "game/flow/scene_singleton.h"

class GroundController : public SceneSingleton<GroundController> {
public:
    // Set in the scene.
    engine::Ref<engine::MeshRenderer> renderer;

    // Colours the ground's shared material.
    void Init(const glm::vec4& color);
};
