// Draws the particle system on its object as camera-facing quads: soft puffs or flat chips.
#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/particles/particle_system.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

class ParticleRenderer : public Behaviour {
public:
    enum class Look {
        // Round with a soft rim: puffs, dust, bursts.
        Soft,
        // Flat oblongs turned along their flight: confetti, debris.
        Chip,
    };

    static const std::vector<ParticleRenderer*>& Visible();

    Look GetLook() const { return look_; }
    void SetLook(Look look);
    // Shared by every renderer of a look; unlit, blended, casting no shadow.
    const std::shared_ptr<Material>& GetMaterial() const { return material_; }

    // Rebuilds the quads of the live particles in world space, facing a camera with these
    // world axes; false when there is nothing to draw.
    bool UpdateMesh(const glm::vec3& cameraRight, const glm::vec3& cameraUp);
    const std::shared_ptr<Mesh>& GetMesh() const { return mesh_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<ParticleSystem> system_;
    Look look_ = Look::Soft;
    std::shared_ptr<Material> material_;
    std::shared_ptr<Mesh> mesh_ = std::make_shared<Mesh>();
};

}  // namespace engine
