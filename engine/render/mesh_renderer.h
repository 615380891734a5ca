// Draws a shared mesh with a material at its object's transform while enabled and active.
#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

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
        farByBox_ = false;
    }
    // The same for a renderer standing in for many parts: the far mesh only while every point of
    // this local box (round the parts' own positions) is beyond the distance, so no part is drawn
    // coarser than it would be on its own.
    void SetFarMesh(std::shared_ptr<Mesh> mesh, float distance, const glm::vec3& boxMin, const glm::vec3& boxMax) {
        SetFarMesh(std::move(mesh), distance);
        farByBox_ = true;
        farBoxMin_ = boxMin;
        farBoxMax_ = boxMax;
    }
    // The mesh to draw for a camera at eye, this object placed by model.
    const std::shared_ptr<Mesh>& MeshFor(const glm::vec3& eye, const glm::mat4& model) const;

    // The axis every face of the mesh (near and far) points along in its local space, as a
    // merged piece of one direction has, so that a camera behind them skips it; zero otherwise.
    // Spread: how far the faces' unit normals lean from it at most (0: all exactly along it).
    const glm::vec3& Facing() const { return facing_; }
    float FacingSpread() const { return facingSpread_; }
    void SetFacing(const glm::vec3& facing, float spread = 0.0f) {
        facing_ = facing;
        facingSpread_ = spread;
    }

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
    bool farByBox_ = false;
    glm::vec3 farBoxMin_{0.0f}, farBoxMax_{0.0f};
    glm::vec3 facing_{0.0f};
    float facingSpread_ = 0.0f;
    std::shared_ptr<Material> material_;
    bool ownsMaterial_ = false;
};

}  // namespace engine
