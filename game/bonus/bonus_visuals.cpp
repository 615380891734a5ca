// Cake, globe and hamburger from cylinders, discs and ellipsoids; the globe is painted from the
// voxel model itself, so its continents are the ones the player filled.
#include "game/bonus/bonus_visuals.h"

#include <cmath>
#include <map>
#include <memory>
#include <numbers>
#include <tuple>

#include "engine/core/game_object.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"

namespace {

// Builds the finished looks by adding coloured shapes to one mesh builder, which Show turns into a
// renderer on the parent. Build picks the look by the model's name. Heights are counted in voxel
// units up from the point Foot returns, each layer starting where the one below ends. The globe
// also takes its colours from the voxels, through SurfacePaint, while the cake and the hamburger
// use fixed ones.
constexpr float kTau = 2.0f * std::numbers::pi_v<float>;

// Splits 0xRRGGBB into channels from 0 to 1 with full alpha: 0xf4a6b8 gives 244/255, 166/255 and
// 184/255, about 0.96, 0.65 and 0.72.
engine::Color Hex(uint32_t rgb) {
    return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, 1.0f};
}

// Each shape brought its colour into the mesh, so one white material serves all the looks. Every
// call adds another renderer, so call it once per parent.
void Show(engine::Transform& parent, engine::MeshBuilder& mesh) {
    static const auto material = std::make_shared<engine::Material>("BonusVisual", engine::Color(1.0f));
    auto* renderer = parent.gameObject().AddComponent<engine::MeshRenderer>();
    renderer->SetMesh(mesh.Build());
    renderer->SetSharedMaterial(material);
}

// The axis the round models are drawn about, at their foot.
glm::vec3 Foot(const BonusModelData& model) {
    const glm::vec3 c = model.Centre();
    // Only x and z follow the model. The lowest voxel centres lie at y 0.5, so their undersides,
    // and the ground, are at 0.
    return {c.x, 0.0f, c.z};
}

// Dots round a circle, each a small ellipsoid.
void Ring(engine::MeshBuilder& mesh, const glm::vec3& centre, float radius, int count, const glm::vec3& size,
          const engine::Color& color) {
    // Stops short of count, because a dot at the full turn would land on the first one. Sixteen
    // dots stand 22.5 degrees apart.
    for (int i = 0; i < count; ++i) {
        const float a = kTau * static_cast<float>(i) / static_cast<float>(count);
        mesh.AddEllipsoid(centre + radius * glm::vec3(std::cos(a), 0.0f, std::sin(a)), size, 6, 8, color);
    }
}

// The colour of the voxel nearest the surface along a direction, found by stepping inward.
class SurfacePaint {
public:
    explicit SurfacePaint(const BonusModelData& model) : model_(model) {
        // If two voxels share a cell, the later one's colour wins.
        for (const HVoxel& v : model.voxelDatas) cells_[Key(v.Position)] = v.MaterialID;
    }
    // Steps inward by half a voxel through a depth of 3: from radius 11 it tries 11, 10.5 and so
    // on down to 8.5. Empty cells and palette indices out of range are passed over, and white is
    // returned when nothing is found.
    engine::Color At(const glm::vec3& centre, float radius, const glm::vec3& unit) const {
        for (float r = radius; r > radius - 3.0f; r -= 0.5f) {
            const auto found = cells_.find(Key(centre + unit * r));
            if (found == cells_.end()) continue;
            const int id = found->second;
            if (id >= 0 && id < static_cast<int>(model_.colors.size())) return model_.colors[static_cast<size_t>(id)];
        }
        return engine::Color(1.0f);
    }

private:
    using Cell = std::tuple<int, int, int>;
    // Centres are whole numbers in x and z but end in .5 in y, so x and z are rounded and y is
    // floored. A voxel at (2, 0.5, -3) gets the key (2, 0, -3), and a sample at (2.4, 0.9, -3.3)
    // finds it.
    static Cell Key(const glm::vec3& p) {
        return {static_cast<int>(std::floor(p.x + 0.5f)), static_cast<int>(std::floor(p.y)),
                static_cast<int>(std::floor(p.z + 0.5f))};
    }
    // A reference, so the model must outlive the paint.
    const BonusModelData& model_;
    std::map<Cell, int> cells_;
};

}  // namespace

bool BonusVisuals::Build(const BonusModelData& model, engine::Transform& parent) {
    if (model.name == "cake") {
        Cake(model, parent);
    } else if (model.name == "earth") {
        Earth(model, parent);
    } else if (model.name == "hamburger") {
        Hamburger(model, parent);
    } else {
        return false;
    }
    return true;
}

void BonusVisuals::Cake(const BonusModelData& model, engine::Transform& parent) {
    const glm::vec3 f = Foot(model);
    const engine::Color sponge = Hex(0xf4a6b8), cream = Hex(0xfff6ea), filling = Hex(0xfbe3a6);
    engine::MeshBuilder m;
    m.AddCylinder(f, 0.8f, 13.6f, 13.8f, 48, Hex(0xe8edf2));
    m.AddCylinder(f + glm::vec3(0, 0.8f, 0), 3.0f, 11.5f, 11.5f, 48, sponge, false);
    // The filling is 0.05 wider than the sponge, so its band stands just clear of the sides.
    m.AddCylinder(f + glm::vec3(0, 3.8f, 0), 1.2f, 11.55f, 11.55f, 48, filling, false);
    m.AddCylinder(f + glm::vec3(0, 5.0f, 0), 3.6f, 11.5f, 11.5f, 48, sponge, false);
    m.AddCylinder(f + glm::vec3(0, 8.6f, 0), 1.4f, 11.8f, 11.7f, 48, cream);
    Ring(m, f + glm::vec3(0, 8.4f, 0), 11.7f, 16, {1.1f, 1.3f, 1.1f}, cream);
    Ring(m, f + glm::vec3(0, 10.6f, 0), 9.5f, 10, {0.8f, 0.8f, 0.8f}, Hex(0xd8283c));
    // Starts the upper tier at 10.0, where the cream below ends (8.6 + 1.4).
    m.AddCylinder(f + glm::vec3(0, 10.0f, 0), 2.6f, 7.5f, 7.5f, 40, sponge, false);
    m.AddCylinder(f + glm::vec3(0, 12.6f, 0), 0.9f, 7.55f, 7.55f, 40, filling, false);
    m.AddCylinder(f + glm::vec3(0, 13.5f, 0), 2.4f, 7.5f, 7.5f, 40, sponge, false);
    m.AddCylinder(f + glm::vec3(0, 15.9f, 0), 1.2f, 7.8f, 7.7f, 40, cream);
    Ring(m, f + glm::vec3(0, 15.8f, 0), 7.7f, 12, {0.9f, 1.1f, 0.9f}, cream);
    for (int i = 0; i < 6; ++i) {
        // Six bands, each 1 high, alternate blue and white from 17.1 to 23.1, where the wick
        // begins.
        m.AddCylinder(f + glm::vec3(0, 17.1f + i, 0), 1.0f, 0.9f, 0.9f, 16, i % 2 ? Hex(0xffffff) : Hex(0x4da3ff));
    }
    m.AddCylinder(f + glm::vec3(0, 23.1f, 0), 0.6f, 0.15f, 0.15f, 6, Hex(0x3b2a20));
    m.AddEllipsoid(f + glm::vec3(0, 24.6f, 0), {0.7f, 1.2f, 0.7f}, 8, 12, Hex(0xffc83d));
    Show(parent, m);
}

void BonusVisuals::Earth(const BonusModelData& model, engine::Transform& parent) {
    const glm::vec3 f = Foot(model);
    // The globe is the part above the stand; its middle is halfway up it.
    const float top = model.Centre().y + model.HalfSize().y + 0.5f;
    constexpr float kRadius = 11.5f;
    // The globe's top touches the model's top face. With that face at y 30 the centre is at 18.5
    // and the globe's bottom at 7.
    const glm::vec3 centre = f + glm::vec3(0.0f, top - kRadius, 0.0f);
    const SurfacePaint paint(model);
    engine::MeshBuilder m;
    m.AddCylinder(f, 1.0f, 6.0f, 5.6f, 32, Hex(0x7a4a26));
    m.AddCylinder(f + glm::vec3(0, 1.0f, 0), 1.0f, 4.0f, 3.6f, 32, Hex(0x7a4a26));
    // The column starts at 2 and is as long as the globe's bottom is high, so it ends 2 units
    // inside the globe and leaves no gap. The model must be taller than 23, the globe's diameter,
    // for that length to be positive.
    m.AddCylinder(f + glm::vec3(0, 2.0f, 0), centre.y - kRadius - f.y, 0.9f, 0.9f, 12, Hex(0xd9b24a));
    // Sampling starts half a voxel under the surface, at the depth of the outermost voxels'
    // centres. The lambda's references stay valid until Show has built the mesh.
    m.AddEllipsoid(centre, glm::vec3(kRadius), 32, 48,
                   [&](const glm::vec3& unit) { return paint.At(centre, kRadius - 0.5f, unit); });
    Show(parent, m);
}

void BonusVisuals::Hamburger(const BonusModelData& model, engine::Transform& parent) {
    const glm::vec3 f = Foot(model);
    const engine::Color bun = Hex(0xd9a05b);
    engine::MeshBuilder m;
    m.AddCylinder(f, 1.0f, 10.0f, 11.0f, 48, Hex(0xb97a3a));
    m.AddCylinder(f + glm::vec3(0, 1.0f, 0), 2.0f, 11.0f, 11.0f, 48, bun);
    m.AddCylinder(f + glm::vec3(0, 3.0f, 0), 3.0f, 11.6f, 11.6f, 48, Hex(0x6b3a1f));
    // The box is placed by its middle: 6.4 with a height of 0.8 fills 6.0 to 6.8, between the
    // layers below and above. Its corners reach about 15.5 from the axis, well past the round
    // layers.
    m.AddBox(f + glm::vec3(0, 6.4f, 0), {22.0f, 0.8f, 22.0f}, Hex(0xf7c600), 0.2f);
    m.AddCylinder(f + glm::vec3(0, 6.8f, 0), 1.0f, 10.5f, 10.5f, 40, Hex(0xd8392b));
    Ring(m, f + glm::vec3(0, 7.3f, 0), 11.8f, 22, {1.6f, 0.6f, 1.6f}, Hex(0x6cc04a));
    const glm::vec3 dome = f + glm::vec3(0, 7.8f, 0);
    const glm::vec3 radii(11.5f, 8.2f, 11.5f);
    m.AddEllipsoid(dome, radii, 16, 48, bun, true);
    // A thin disc as wide as the dome lies across its base.
    m.AddCylinder(dome, 0.01f, 11.5f, 11.5f, 48, bun);
    for (int i = 0; i < 28; ++i) {
        // Seeds spread over the dome by the golden angle, from the top down to two thirds.
        const float h = 1.0f - 0.6f * (static_cast<float>(i) + 0.5f) / 28.0f;
        const float a = static_cast<float>(i) * 2.39996f;
        // Keeps the direction at length 1, so that scaling it by radii puts the seed's centre
        // exactly on the dome.
        const float s = std::sqrt(1.0f - h * h);
        const glm::vec3 unit(s * std::cos(a), h, s * std::sin(a));
        m.AddEllipsoid(dome + unit * radii, {0.45f, 0.3f, 0.7f}, 4, 6, Hex(0xfff1c9));
    }
    Show(parent, m);
}
