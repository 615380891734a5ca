// Tufts of thin three-sided blades (seen from every side with back faces culled) and flowers
// on a stem with a flat head of petals. Each blade shares its four corners between its faces
// and is lit as if it faced up, like the ground it grows from: few vertices for a renderer that
// is bound by them, and no dark blades against a sunny ground.
#include "game/site/tuft_meshes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr float kTau = 2.0f * std::numbers::pi_v<float>;

engine::Color Shade(const glm::vec4& color, float factor) {
    return {std::clamp(color.x * factor, 0.0f, 1.0f), std::clamp(color.y * factor, 0.0f, 1.0f),
            std::clamp(color.z * factor, 0.0f, 1.0f), 1.0f};
}

class TuftBuilder {
public:
    // A thin pyramid on a three-cornered foot at base, leaning to tip.
    void Blade(const glm::vec3& base, const glm::vec3& tip, float radius, const engine::Color& color) {
        const uint32_t first = static_cast<uint32_t>(positions_.size());
        glm::vec3 foot[3];
        for (int i = 0; i < 3; ++i) {
            const float a = kTau * static_cast<float>(i) / 3.0f;
            foot[i] = base + radius * glm::vec3(std::cos(a), 0.0f, std::sin(a));
            Vertex(foot[i], glm::normalize(foot[i] - base + glm::vec3(0.0f, 2.0f * radius, 0.0f)), color);
        }
        Vertex(tip, {0.0f, 1.0f, 0.0f}, color);
        for (uint32_t i = 0; i < 3; ++i) {
            const uint32_t a = first + i, b = first + (i + 1) % 3;
            const glm::vec3 out = 0.5f * (foot[i] + foot[(i + 1) % 3]) - base;
            Triangle(a, b, first + 3, out);
        }
    }
    // A flat convex fan round centre, facing along normal.
    void Fan(const glm::vec3& centre, const std::vector<glm::vec3>& rim, const glm::vec3& normal, const engine::Color& color) {
        const uint32_t hub = static_cast<uint32_t>(positions_.size());
        Vertex(centre, normal, color);
        for (const glm::vec3& p : rim) Vertex(p, normal, color);
        for (uint32_t i = 0; i < rim.size(); ++i) {
            Triangle(hub, hub + 1 + i, hub + 1 + static_cast<uint32_t>((i + 1) % rim.size()), normal);
        }
    }
    std::shared_ptr<engine::Mesh> Build() {
        auto mesh = std::make_shared<engine::Mesh>();
        mesh->Set(std::move(positions_), std::move(normals_), std::move(colors_), {}, std::move(indices_));
        return mesh;
    }

private:
    void Vertex(const glm::vec3& p, const glm::vec3& n, const engine::Color& c) {
        positions_.push_back(p);
        normals_.push_back(n);
        colors_.push_back(c);
    }
    // Wound clockwise seen from the side `out` points to, as the renderer's front faces are.
    void Triangle(uint32_t a, uint32_t b, uint32_t c, const glm::vec3& out) {
        const glm::vec3 face = glm::cross(positions_[b] - positions_[a], positions_[c] - positions_[a]);
        if (glm::dot(face, out) < 0.0f) std::swap(b, c);
        indices_.insert(indices_.end(), {a, b, c});
    }

    std::vector<glm::vec3> positions_;
    std::vector<glm::vec3> normals_;
    std::vector<engine::Color> colors_;
    std::vector<uint32_t> indices_;
};

std::shared_ptr<engine::Mesh> Grass(const glm::vec4& ground, int blades, float height, float seed) {
    TuftBuilder b;
    const engine::Color shades[3] = {Shade(ground, 0.72f), Shade(ground, 0.86f), Shade(ground, 1.0f)};
    for (int i = 0; i < blades; ++i) {
        const float a = kTau * (static_cast<float>(i) / static_cast<float>(blades) + seed);
        const glm::vec3 dir(std::cos(a), 0.0f, std::sin(a));
        const float h = height * (0.85f + 0.15f * std::sin(3.7f * static_cast<float>(i) + 9.0f * seed));
        b.Blade(dir * 0.07f, dir * (0.18f + 0.06f * static_cast<float>(i % 2)) + glm::vec3(0.0f, h, 0.0f), 0.045f,
                shades[i % 3]);
    }
    return b.Build();
}

std::shared_ptr<engine::Mesh> Flower(const glm::vec4& ground, const engine::Color& petals, const engine::Color& heart) {
    TuftBuilder b;
    constexpr float kStem = 0.42f;
    b.Blade(glm::vec3(0.0f), {0.0f, kStem, 0.0f}, 0.025f, Shade(ground, 0.7f));
    b.Blade({0.03f, 0.0f, 0.0f}, {0.16f, 0.2f, 0.04f}, 0.035f, Shade(ground, 0.85f));
    b.Blade({-0.03f, 0.0f, 0.0f}, {-0.14f, 0.17f, -0.05f}, 0.035f, Shade(ground, 0.75f));
    std::vector<glm::vec3> top, bottom;
    for (int i = 0; i < 6; ++i) {
        const float a = kTau * static_cast<float>(i) / 6.0f;
        const float r = (i % 2 == 0) ? 0.13f : 0.1f;
        top.emplace_back(r * std::cos(a), kStem + 0.03f, r * std::sin(a));
        bottom.emplace_back(r * std::cos(a), kStem, r * std::sin(a));
    }
    b.Fan({0.0f, kStem + 0.03f, 0.0f}, top, {0.0f, 1.0f, 0.0f}, petals);
    b.Fan({0.0f, kStem, 0.0f}, bottom, {0.0f, -1.0f, 0.0f}, Shade(petals, 0.8f));
    b.Blade({0.0f, kStem + 0.03f, 0.0f}, {0.0f, kStem + 0.08f, 0.0f}, 0.04f, heart);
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
