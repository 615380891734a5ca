// Small tweaks and comparisons of RGB colours, and the vertex colours of a renderer's mesh.
#include "game/framework/helpers/pello_color_extensions.h"

#include "engine/core/game_object.h"
#include "game/framework/helpers/pello_math_extensions.h"

// Compares colours channel by channel through PelloMathExtensions::IsEqual, and reads or writes
// vertex colours through a renderer's mesh. The component overload only looks up the renderer and
// hands it to the pointer overload, whose null check covers an object without one.
bool PelloColorExtensions::CompareRGB(const glm::vec4& a, const glm::vec4& b, float tolorance) {
    return PelloMathExtensions::IsEqual(a.x, b.x, tolorance) &&
           PelloMathExtensions::IsEqual(a.y, b.y, tolorance) &&
           PelloMathExtensions::IsEqual(a.z, b.z, tolorance);
}

glm::vec4 PelloColorExtensions::GetMeshColor(const engine::MeshRenderer* holder) {
    // The order matters: each test guards the next, and front() on an empty list would be
    // undefined.
    if (!holder || !holder->GetMesh() || holder->GetMesh()->Colors().empty())
        return glm::vec4(1.0f);
    return holder->GetMesh()->Colors().front();
}

void PelloColorExtensions::ChangeMeshColor(engine::MeshRenderer* holder, const glm::vec4& color) {
    if (holder && holder->GetMesh()) holder->GetMesh()->SetAllColors(color);
}

void PelloColorExtensions::ChangeMeshColor(const engine::Behaviour& component,
                                           const glm::vec4& color) {
    ChangeMeshColor(component.gameObject().GetComponent<engine::MeshRenderer>(), color);
}
