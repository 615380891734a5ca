// The props' meshes, plain blocks in vertex colours so one white material draws them all; most
// are seen from afar, where bevels would only cost triangles.
#pragma once

#include <memory>

#include "engine/render/mesh.h"

class SiteDressingMeshes {
public:
    SiteDressingMeshes() = delete;

    // Each stands on the origin; sizes match the layout's (SiteDressingLayout::Bounds).
    static std::shared_ptr<engine::Mesh> Tree();
    static std::shared_ptr<engine::Mesh> Pine();
    static std::shared_ptr<engine::Mesh> Bush();
    // A site office, its door on the -z side.
    static std::shared_ptr<engine::Mesh> Hut();
    // Two posts and two rails along x.
    static std::shared_ptr<engine::Mesh> Fence();
    // Asphalt with kerbs and a dashed middle line along z, this long.
    static std::shared_ptr<engine::Mesh> Road(float length);
    // A disc of radius 1 just above the ground, the shade under a tree.
    static std::shared_ptr<engine::Mesh> Shade();
};
