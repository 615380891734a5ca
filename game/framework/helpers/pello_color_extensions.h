// Small tweaks and comparisons of RGB colours, and the vertex colours of a renderer's mesh.
#pragma once

#include <glm/vec4.hpp>

#include "engine/core/behaviour.h"
#include "engine/render/mesh_renderer.h"

class PelloColorExtensions {
public:
    static glm::vec4 ChangeAlpha(const glm::vec4& color, float a) {
        return {color.x, color.y, color.z, a};
    }
    // color2's red, green and blue with color's alpha.
    static glm::vec4 ChangeColor(const glm::vec4& color, const glm::vec4& color2) {
        return {color2.x, color2.y, color2.z, color.w};
    }
    // Red, green and blue each within tolorance of b's; alpha ignored.
    static bool CompareRGB(const glm::vec4& a, const glm::vec4& b, float tolorance);

    // The first vertex colour of the renderer's mesh; white without a renderer, mesh or colours.
    static glm::vec4 GetMeshColor(const engine::MeshRenderer* holder);
    // Every vertex of the renderer's mesh takes color (colours are made when the mesh has none);
    // nothing without a mesh. The mesh is changed where it is shared, as assigned.
    static void ChangeMeshColor(engine::MeshRenderer* holder, const glm::vec4& color);
    // The same through the renderer on the component's object.
    static void ChangeMeshColor(const engine::Behaviour& component, const glm::vec4& color);
};
