// Tufts of thin three-sided blades (seen from every side with back faces culled) and flowers
// on a stem with a flat head of petals.
#include "game/site/tuft_meshes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/mesh_builder.h"

namespace {

constexpr float kTau = 2.0f * std::numbers::pi_v<float>;

engine::Color Shade(const glm::vec4& color, float factor) {
    return {std::clamp(color.x * factor, 0.0f, 1.0f), std::clamp(color.y * factor, 0.0f, 1.0f),
            std::clamp(color.z * factor, 0.0f, 1.0f), 1.0f};
}

// A thin pyramid on a three-cornered foot at base, leaning to tip.
void AddBlade(engine::MeshBuilder& b, const glm::vec3& base, const glm::vec3& tip, float radius, const engine::Color& color) {
    glm::vec3 foot[3];
    for (int i = 0; i < 3; ++i) {
        const float a = kTau * static_cast<float>(i) / 3.0f;
        foot[i] = base + radius * glm::vec3(std::cos(a), 0.0f, std::sin(a));
    }
    for (int i = 0; i < 3; ++i) {
        const glm::vec3& p = foot[i];
        const glm::vec3& q = foot[(i + 1) % 3];
        const glm::vec3 n = glm::normalize(glm::cross(q - p, tip - p));
        const glm::vec3 out = 0.5f * (p + q) - base;
        // Lit as if facing up, like the ground it grows from, so the sun does not leave it dark.
        const glm::vec3 facing = glm::dot(n, out) >= 0.0f ? n : -n;
        b.AddPolygon({p, q, tip}, glm::normalize(facing + glm::vec3(0.0f, 1.6f, 0.0f)), color);
    }
}

std::shared_ptr<engine::Mesh> Grass(const glm::vec4& ground, int blades, float height, float seed) {
    engine::MeshBuilder b;
    const engine::Color dark = Shade(ground, 0.72f), mid = Shade(ground, 0.86f), light = Shade(ground, 1.0f);
    const engine::Color shades[3] = {dark, mid, light};
    for (int i = 0; i < blades; ++i) {
        const float a = kTau * (static_cast<float>(i) / static_cast<float>(blades) + seed);
        const glm::vec3 dir(std::cos(a), 0.0f, std::sin(a));
        const float h = height * (0.85f + 0.15f * std::sin(3.7f * static_cast<float>(i) + 9.0f * seed));
        AddBlade(b, dir * 0.07f, dir * (0.18f + 0.06f * static_cast<float>(i % 2)) + glm::vec3(0.0f, h, 0.0f), 0.045f,
                 shades[i % 3]);
    }
    return b.Build();
}

std::shared_ptr<engine::Mesh> Flower(const glm::vec4& ground, const engine::Color& petals, const engine::Color& heart) {
    engine::MeshBuilder b;
    constexpr float kStem = 0.42f;
    AddBlade(b, glm::vec3(0.0f), {0.0f, kStem, 0.0f}, 0.025f, Shade(ground, 0.7f));
    AddBlade(b, {0.03f, 0.0f, 0.0f}, {0.16f, 0.2f, 0.04f}, 0.035f, Shade(ground, 0.85f));
    AddBlade(b, {-0.03f, 0.0f, 0.0f}, {-0.14f, 0.17f, -0.05f}, 0.035f, Shade(ground, 0.75f));
    std::vector<glm::vec3> top, bottom;
    for (int i = 0; i < 6; ++i) {
        const float a = kTau * static_cast<float>(i) / 6.0f;
        const float r = (i % 2 == 0) ? 0.13f : 0.1f;
        top.emplace_back(r * std::cos(a), kStem + 0.03f, r * std::sin(a));
        bottom.emplace_back(r * std::cos(a), kStem, r * std::sin(a));
    }
    b.AddPolygon(top, {0.0f, 1.0f, 0.0f}, petals);
    b.AddPolygon(bottom, {0.0f, -1.0f, 0.0f}, Shade(petals, 0.8f));
    b.AddBox({0.0f, kStem + 0.05f, 0.0f}, {0.07f, 0.04f, 0.07f}, heart);
    return b.Build();
}

}  // namespace

std::vector<std::shared_ptr<engine::Mesh>> TuftMeshes::For(const glm::vec4& groundColor) {
    const auto short_ = Grass(groundColor, 5, 0.32f, 0.1f);
    const auto tall = Grass(groundColor, 7, 0.48f, 0.37f);
    const engine::Color yellow{1.0f, 0.83f, 0.18f, 1.0f}, orange{0.95f, 0.55f, 0.1f, 1.0f};
    const auto white = Flower(groundColor, {0.97f, 0.96f, 0.9f, 1.0f}, yellow);
    const auto gold = Flower(groundColor, yellow, orange);
    const auto pink = Flower(groundColor, {0.95f, 0.48f, 0.66f, 1.0f}, yellow);
    // Grass three times in four.
    return {short_, tall, short_, tall, short_, tall, short_, tall, short_, white, gold, pink};
}
