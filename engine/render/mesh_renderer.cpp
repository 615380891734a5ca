// Mesh renderer registration and its material instance.
#include "engine/render/mesh_renderer.h"

#include "engine/core/component_registry.h"
#include "engine/core/transform.h"
#include "engine/render/view_frustum.h"

namespace engine {

// Lists enabled renderers through a shared registry, which OnEnable joins and OnDisable leaves,
// and picks each one's near or far mesh by its distance from the eye. Its material stays shared
// until OwnMaterial replaces it with a copy.
const std::vector<MeshRenderer*>& MeshRenderer::Visible() {
    return ComponentRegistry<MeshRenderer>::Items();
}

const std::shared_ptr<Mesh>& MeshRenderer::MeshFor(const glm::vec3& eye, const glm::mat4& model) const {
    if (!farMesh_) return mesh_;
    glm::vec3 d = glm::vec3(model[3]) - eye;
    if (farByBox_) {
        glm::vec3 centre, half;
        ViewFrustum::Place(farBoxMin_, farBoxMax_, model, centre, half);
        // From the eye to the nearest point of the box.
        d = glm::max(glm::abs(centre - eye) - half, glm::vec3(0.0f));
    }
    return glm::dot(d, d) > farDistance_ * farDistance_ ? farMesh_ : mesh_;
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    material_ = std::move(material);
    // Makes the next OwnMaterial call copy again instead of changing the newly shared material.
    ownsMaterial_ = false;
}

Material& MeshRenderer::OwnMaterial() {
    if (!ownsMaterial_) {
        material_ = material_ ? Material::CopyOf(*material_) : std::make_shared<Material>();
        ownsMaterial_ = true;
    }
    return *material_;
}

void MeshRenderer::OnEnable() {
    ComponentRegistry<MeshRenderer>::Add(this);
}

void MeshRenderer::OnDisable() {
    ComponentRegistry<MeshRenderer>::Remove(this);
}

}  // namespace engine
