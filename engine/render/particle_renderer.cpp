// Billboard quads per particle, and the two shared looks with their textures.
#include "engine/render/particle_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/component_registry.h"

namespace engine {
namespace {

// Turns the live particles of the system on the same object into one mesh of quads. Awake finds
// that system and settles the material, while enabling and disabling move the renderer in and out
// of the registry behind Visible. The render queue calls UpdateMesh with the camera's axes each
// build and draws the mesh only if that returns true. Materials are built once per look, so a
// change to one shows on every renderer using it.
constexpr int kSoftTextureSize = 32;
// Chips are this much longer than wide.
constexpr float kChipStretch = 1.8f;

// White with an alpha that falls smoothly from the centre to nothing at the rim.
std::shared_ptr<Texture> SoftDisc() {
    auto texture = std::make_shared<Texture>(kSoftTextureSize, kSoftTextureSize);
    const float half = 0.5f * static_cast<float>(kSoftTextureSize);
    for (int y = 0; y < kSoftTextureSize; ++y) {
        for (int x = 0; x < kSoftTextureSize; ++x) {
            // Measured from pixel centres, which keeps the disc symmetric: x = 0 gives -15.5 / 16
            // and x = 31 gives 15.5 / 16. Corner pixels lie further than 1 from the middle, hence
            // the clamp below.
            const glm::vec2 d((static_cast<float>(x) + 0.5f - half) / half, (static_cast<float>(y) + 0.5f - half) / half);
            const float t = std::clamp(1.0f - glm::length(d), 0.0f, 1.0f);
            // Smoothstep, level at both ends, so neither the centre nor the rim shows an edge; t =
            // 0.5 gives 0.5, stored as 128.
            const float alpha = t * t * (3.0f - 2.0f * t);
            texture->SetPixel(x, y, Color32{255, 255, 255, static_cast<uint8_t>(alpha * 255.0f + 0.5f)});
        }
    }
    texture->Apply();
    return texture;
}

std::shared_ptr<Material> LookMaterial(ParticleRenderer::Look look) {
    auto material = std::make_shared<Material>(look == ParticleRenderer::Look::Soft ? "SoftParticle" : "ChipParticle");
    material->SetLit(false);
    material->SetCastsShadows(false);
    material->SetTransparent(true);
    if (look == ParticleRenderer::Look::Soft) material->SetMainTexture(SoftDisc());
    return material;
}

const std::shared_ptr<Material>& SharedMaterial(ParticleRenderer::Look look) {
    static const auto soft = LookMaterial(ParticleRenderer::Look::Soft);
    static const auto chip = LookMaterial(ParticleRenderer::Look::Chip);
    return look == ParticleRenderer::Look::Soft ? soft : chip;
}

}  // namespace

const std::vector<ParticleRenderer*>& ParticleRenderer::Visible() {
    return ComponentRegistry<ParticleRenderer>::Items();
}

void ParticleRenderer::SetLook(Look look) {
    look_ = look;
    material_ = SharedMaterial(look);
}

void ParticleRenderer::Awake() {
    system_ = gameObject().GetComponent<ParticleSystem>();
    // A material chosen by SetLook before Awake is kept.
    if (!material_) material_ = SharedMaterial(look_);
}

void ParticleRenderer::OnEnable() {
    ComponentRegistry<ParticleRenderer>::Add(this);
}

void ParticleRenderer::OnDisable() {
    ComponentRegistry<ParticleRenderer>::Remove(this);
}

bool ParticleRenderer::UpdateMesh(const glm::vec3& cameraRight, const glm::vec3& cameraUp) {
    const ParticleSystem* system = system_.Get();
    // The mesh keeps its previous quads here, so callers must heed the false.
    if (!system || system->Particles().empty()) return false;
    std::vector<glm::vec3> positions, normals;
    std::vector<Color> colors;
    std::vector<glm::vec2> uvs;
    std::vector<uint32_t> indices;
    const glm::vec3 towardCamera = glm::normalize(glm::cross(cameraUp, cameraRight));
    for (const Particle& p : system->Particles()) {
        glm::vec3 right = cameraRight, up = cameraUp;
        if (look_ == Look::Chip) {
            // Along the flight as the camera sees it, so falling chips flutter as they turn.
            const glm::vec2 flat(glm::dot(p.velocity, cameraRight), glm::dot(p.velocity, cameraUp));
            // A chip flying almost straight along the view has no usable direction on screen; it
            // stays an unstretched square, and normalizing a zero vector is avoided.
            if (glm::length(flat) > 1e-4f) {
                const glm::vec2 d = glm::normalize(flat);
                up = (cameraRight * d.x + cameraUp * d.y) * kChipStretch;
                // A quarter turn from up, which keeps the corner order turning the same way:
                // flight along cameraRight gives right = -cameraUp.
                right = cameraRight * d.y - cameraUp * d.x;
            }
        }
        // Corners run from -1 to 1 along each axis, so half the size makes the quad p.size wide.
        const float h = 0.5f * p.size;
        const auto first = static_cast<uint32_t>(positions.size());
        const glm::vec3 corners[4] = {-right - up, -right + up, right + up, right - up};
        static constexpr glm::vec2 kUv[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        for (int i = 0; i < 4; ++i) {
            positions.push_back(p.position + corners[i] * h);
            normals.push_back(towardCamera);
            colors.push_back(p.color);
            uvs.push_back(kUv[i]);
        }
        // Two triangles sharing the diagonal from corner 0 to 2; the second particle starts at 4
        // and adds 4, 5, 6, 4, 6, 7.
        for (uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(first + k);
    }
    mesh_->Set(std::move(positions), std::move(normals), std::move(colors), std::move(uvs), std::move(indices));
    return true;
}

}  // namespace engine
