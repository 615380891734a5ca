// Site meshes built from extruded convex outlines and bevelled boxes.
#include "engine/render/shapes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <utility>
#include <vector>

#include "engine/render/mesh_builder.h"

namespace engine {
namespace {

constexpr float kPlankGap = 0.04f;
// Brightness of successive planks, so neighbours read apart.
constexpr float kPlankTones[] = {1.0f, 0.9f, 0.96f, 0.86f, 0.98f};
constexpr float kBeamChamfer = 0.18f;
constexpr float kGroundRim = 0.8f;
// How much darker the alternate stripes of the ground are.
constexpr float kGroundStripe = 0.06f;
// How much darker than the ground's tone its darkest meadow patches are.
constexpr float kGroundPatches = 0.07f;

Color Grey(float v) {
    return {v, v, v, 1.0f};
}

// A prism over a convex outline in the xz plane, from y0 to y1.
void Extrude(MeshBuilder& b, const std::vector<glm::vec2>& outline, float y0, float y1, const Color& color) {
    glm::vec2 centre(0.0f);
    for (const auto& p : outline) centre += p;
    centre /= static_cast<float>(outline.size());
    std::vector<glm::vec3> top, bottom;
    for (const auto& p : outline) {
        top.emplace_back(p.x, y1, p.y);
        bottom.emplace_back(p.x, y0, p.y);
    }
    b.AddPolygon(top, {0, 1, 0}, color);
    b.AddPolygon(bottom, {0, -1, 0}, color);
    // The outline's order is unknown: sort it round its centre before walking the sides.
    std::vector<glm::vec2> ring = outline;
    std::sort(ring.begin(), ring.end(), [&](const glm::vec2& a, const glm::vec2& c) {
        return std::atan2(a.y - centre.y, a.x - centre.x) < std::atan2(c.y - centre.y, c.x - centre.x);
    });
    for (size_t i = 0; i < ring.size(); ++i) {
        const glm::vec2 a = ring[i], c = ring[(i + 1) % ring.size()];
        if (glm::distance(a, c) < 1e-5f) continue;
        const glm::vec2 mid = (a + c) * 0.5f - centre;
        glm::vec2 n(c.y - a.y, a.x - c.x);
        if (glm::dot(n, mid) < 0.0f) n = -n;
        b.AddPolygon({{a.x, y0, a.y}, {c.x, y0, c.y}, {c.x, y1, c.y}, {a.x, y1, a.y}}, {n.x, 0, n.y}, color);
    }
}

// The part of the unit square where lo <= x + z <= hi.
std::vector<glm::vec2> DiagonalStrip(float lo, float hi) {
    std::vector<glm::vec2> points;
    const glm::vec2 square[4] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    for (int i = 0; i < 4; ++i) {
        const glm::vec2 a = square[i], c = square[(i + 1) % 4];
        const float sa = a.x + a.y, sc = c.x + c.y;
        if (sa >= lo - 1e-6f && sa <= hi + 1e-6f) points.push_back(a);
        for (float line : {lo, hi}) {
            if ((sa - line) * (sc - line) < 0.0f) points.push_back(a + (c - a) * ((line - sa) / (sc - sa)));
        }
    }
    return points;
}

float CellHash(int x, int z) {
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(z) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xFFFF) / 65535.0f;
}

// Smooth value noise, -1..1, over cells of the given span in vertex steps.
float Patches(int i, int j, int span) {
    const int ci = i / span, cj = j / span;
    float fx = static_cast<float>(i % span) / static_cast<float>(span);
    float fz = static_cast<float>(j % span) / static_cast<float>(span);
    fx = fx * fx * (3.0f - 2.0f * fx);
    fz = fz * fz * (3.0f - 2.0f * fz);
    const float a = CellHash(ci, cj), b = CellHash(ci + 1, cj), c = CellHash(ci, cj + 1), d = CellHash(ci + 1, cj + 1);
    const float bottom = a + (b - a) * fx, top = c + (d - c) * fx;
    return 2.0f * (bottom + (top - bottom) * fz) - 1.0f;
}

// The outlines of a plate's planks in the xz plane and their tones. Diagonal planks span x + z
// from -1 to 1, straight ones z from -0.5 to 0.5 (each running along x).
std::vector<std::pair<std::vector<glm::vec2>, Color>> Planks(int planks, bool diagonal, float gap) {
    planks = std::max(planks, 1);
    const float span = diagonal ? 2.0f : 1.0f;
    const float width = (span - gap * static_cast<float>(planks - 1)) / static_cast<float>(planks);
    std::vector<std::pair<std::vector<glm::vec2>, Color>> out;
    for (int i = 0; i < planks; ++i) {
        const float lo = -0.5f * span + static_cast<float>(i) * (width + gap);
        const float hi = lo + width;
        std::vector<glm::vec2> outline =
            diagonal ? DiagonalStrip(lo, hi) : std::vector<glm::vec2>{{-0.5f, lo}, {0.5f, lo}, {0.5f, hi}, {-0.5f, hi}};
        if (outline.size() >= 3) out.emplace_back(std::move(outline), Grey(kPlankTones[i % std::size(kPlankTones)]));
    }
    return out;
}

// The four upright faces of the unit cube.
void AddSides(MeshBuilder& b, const Color& color) {
    for (const glm::vec3 n : {glm::vec3(1, 0, 0), glm::vec3(-1, 0, 0), glm::vec3(0, 0, 1), glm::vec3(0, 0, -1)}) {
        const glm::vec3 centre = 0.5f * n, along = glm::vec3(0.5f * n.z, 0.0f, 0.5f * n.x), up(0, 0.5f, 0);
        b.AddPolygon({centre - along - up, centre + along - up, centre + along + up, centre - along + up}, n, color);
    }
}

}  // namespace

std::shared_ptr<Mesh> Shapes::Block(float size, float bevel) {
    MeshBuilder b;
    b.AddBox(glm::vec3(0.0f), glm::vec3(size), Grey(1.0f), bevel);
    return b.Build();
}

std::shared_ptr<Mesh> Shapes::PlankPlate(int planks, bool diagonal) {
    MeshBuilder b;
    for (const auto& [outline, tone] : Planks(planks, diagonal, kPlankGap)) Extrude(b, outline, -0.5f, 0.5f, tone);
    return b.Build();
}

std::shared_ptr<Mesh> Shapes::FarPlankPlate(int planks, bool diagonal) {
    MeshBuilder b;
    const auto strips = Planks(planks, diagonal, 0.0f);
    float tones = 0.0f;
    for (const auto& [outline, tone] : strips) {
        std::vector<glm::vec3> top;
        for (const auto& p : outline) top.emplace_back(p.x, 0.5f, p.y);
        b.AddPolygon(top, {0, 1, 0}, tone);
        tones += tone.x;
    }
    // The sides, and the underside seen almost edge-on from afar: one face each in the planks'
    // mean tone.
    const Color plain = Grey(tones / static_cast<float>(std::max<size_t>(strips.size(), 1)));
    b.AddPolygon({{-0.5f, -0.5f, -0.5f}, {0.5f, -0.5f, -0.5f}, {0.5f, -0.5f, 0.5f}, {-0.5f, -0.5f, 0.5f}}, {0, -1, 0}, plain);
    AddSides(b, plain);
    return b.Build();
}

std::shared_ptr<Mesh> Shapes::Beam() {
    MeshBuilder b;
    const float h = 0.5f, c = kBeamChamfer;
    Extrude(b, {{-h + c, -h}, {h - c, -h}, {h, -h + c}, {h, h - c}, {h - c, h}, {-h + c, h}, {-h, h - c}, {-h, -h + c}},
            -0.5f, 0.5f, Grey(1.0f));
    return b.Build();
}

std::shared_ptr<Mesh> Shapes::FarBeam() {
    MeshBuilder b;
    AddSides(b, Grey(1.0f));
    return b.Build();
}

std::shared_ptr<Mesh> Shapes::Ground(float size, int cells) {
    cells = std::max(cells, 1);
    return GroundTile(size, cells, {0, 0}, {cells, cells});
}

std::shared_ptr<Mesh> Shapes::GroundTile(float size, int cells, const glm::ivec2& from, const glm::ivec2& to) {
    cells = std::max(cells, 1);
    const glm::ivec2 lo = glm::clamp(from, 0, cells), hi = glm::clamp(to, lo, glm::ivec2(cells));
    auto mesh = std::make_shared<Mesh>();
    std::vector<glm::vec3> positions, normals;
    std::vector<Color> colors;
    std::vector<uint32_t> indices;
    const float step = size / static_cast<float>(cells);
    for (int j = lo.y; j <= hi.y; ++j) {
        for (int i = lo.x; i <= hi.x; ++i) {
            const glm::vec3 p(-0.5f * size + static_cast<float>(i) * step, 0.0f, -0.5f * size + static_cast<float>(j) * step);
            const float t = std::clamp(glm::length(glm::vec2(p.x, p.z)) / (0.5f * size), 0.0f, 1.0f);
            positions.push_back(p);
            normals.emplace_back(0, 1, 0);
            // Mown stripes: every other row of vertices a shade lighter, blended across the cells;
            // over them, soft patches of lighter and darker grass at two sizes, so the plain
            // does not read as a flat sheet.
            const float stripe = ((i + cells / 2) % 2 == 0) ? 1.0f : 1.0f - kGroundStripe;
            const float patch = 1.0f - kGroundPatches * (0.5f + 0.5f * (0.65f * Patches(i, j, 5) + 0.35f * Patches(i, j, 2)));
            colors.push_back(Grey(stripe * patch * (1.0f - (1.0f - kGroundRim) * t * t * (3.0f - 2.0f * t))));
        }
    }
    const auto row = static_cast<uint32_t>(hi.x - lo.x + 1);
    for (uint32_t j = 0; j < static_cast<uint32_t>(hi.y - lo.y); ++j) {
        for (uint32_t i = 0; i < static_cast<uint32_t>(hi.x - lo.x); ++i) {
            const uint32_t a = j * row + i, c = a + row;
            // Clockwise seen from above: along z first, then x.
            indices.insert(indices.end(), {a, c, c + 1, a, c + 1, a + 1});
        }
    }
    mesh->Set(std::move(positions), std::move(normals), std::move(colors), {}, std::move(indices));
    return mesh;
}

std::shared_ptr<Mesh> Shapes::SoftDisc(int segments) {
    segments = std::max(segments, 3);
    // A ring halfway out keeps most of the darkness, so the fade reads as a soft edge rather
    // than a cone.
    constexpr float kRingRadius = 0.6f, kRingAlpha = 0.85f;
    std::vector<glm::vec3> positions{{0.0f, 0.0f, 0.0f}};
    std::vector<Color> colors{Color(1.0f)};
    for (int i = 0; i < segments; ++i) {
        const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(segments);
        const glm::vec3 out(std::sin(a), 0.0f, std::cos(a));
        positions.push_back(out * kRingRadius);
        colors.emplace_back(1.0f, 1.0f, 1.0f, kRingAlpha);
        positions.push_back(out);
        colors.emplace_back(1.0f, 1.0f, 1.0f, 0.0f);
    }
    std::vector<uint32_t> indices;
    const auto n = static_cast<uint32_t>(segments);
    for (uint32_t i = 0; i < n; ++i) {
        // Ring vertex 2i + 1, rim vertex 2i + 2; clockwise seen from above, from +z toward +x.
        const uint32_t ring = 2 * i + 1, rim = ring + 1, nextRing = 2 * ((i + 1) % n) + 1, nextRim = nextRing + 1;
        indices.insert(indices.end(), {0, ring, nextRing, ring, rim, nextRim, ring, nextRim, nextRing});
    }
    std::vector<glm::vec3> normals(positions.size(), glm::vec3(0.0f, 1.0f, 0.0f));
    auto mesh = std::make_shared<Mesh>();
    mesh->Set(std::move(positions), std::move(normals), std::move(colors), {}, std::move(indices));
    return mesh;
}

}  // namespace engine
