// Draws a shared mesh with a material at its object's transform while enabled and active.
#pragma once

#include <memory>

#include "engine/core/behaviour.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

class MeshRenderer : public Behaviour {
public:
    // Every renderer that draws this frame, in the order they were enabled.
    static const std::vector<MeshRenderer*>& Visible();

    const std::shared_ptr<Mesh>& GetMesh() const { return mesh_; }
    void SetMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }
    // A cheaper mesh drawn instead (shadow included) while the object is farther than distance
    // from the main camera, where the detail is smaller than a pixel; null for none.
    const std::shared_ptr<Mesh>& FarMesh() const { return farMesh_; }
    float FarDistance() const { return farDistance_; }
    void SetFarMesh(std::shared_ptr<Mesh> mesh, float distance) {
        farMesh_ = std::move(mesh);
        farDistance_ = distance;
    }
    // The mesh to draw for a camera at eye, this object standing at position (in world space,
    // which the caller has at hand with the object's matrix).
    const std::shared_ptr<Mesh>& MeshFor(const glm::vec3& eye, const glm::vec3& position) const;

    // The material as assigned, possibly shared with other renderers.
    const std::shared_ptr<Material>& SharedMaterial() const { return material_; }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // This renderer's own material: copied from the shared one on first use, so changing it
    // leaves other renderers alone (it then no longer batches with them).
    Material& OwnMaterial();

    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<Mesh> mesh_;
    std::shared_ptr<Mesh> farMesh_;
    float farDistance_ = 0.0f;
    std::shared_ptr<Material> material_;
    bool ownsMaterial_ = false;
};

}  // namespace engine
