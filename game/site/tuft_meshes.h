// The tuft kinds: grass in shades of the level's ground, and a few flowers; repeated in the
// list by how often each kind grows.
#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/mesh.h"

class TuftMeshes {
public:
    TuftMeshes() = delete;

    static std::vector<std::shared_ptr<engine::Mesh>> For(const glm::vec4& groundColor);
};
