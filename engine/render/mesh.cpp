// Mesh storage, change tracking and the primitive shapes.
#include "engine/render/mesh.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace engine {
namespace {

// Stores vertex arrays with their indices and builds boxes, planes and cylinders. The builders
// gather their geometry, largely through AddQuad, and hand it over in one Set, so the version and
// bounds are worked out once. Each setter ends in Changed, which raises version_ and recomputes
// the bounds. Array lengths are not compared, so callers have to keep the arrays matching and the
// indices within the positions.
uint64_t NextMeshId() {
    static uint64_t next = 1;
    return next++;
}

// Front faces wind clockwise seen from outside, as left-handed engines do.
void AddQuad(std::vector<glm::vec3>& p, std::vector<glm::vec3>& n, std::vector<glm::vec2>& uv,
             std::vector<uint32_t>& idx, const glm::vec3 corners[4], const glm::vec3 normals[4]) {
    // Indices count from the vertices already stored, so many quads can share one set of arrays.
    const auto base = static_cast<uint32_t>(p.size());
    // The uvs fix the corner order: bottom left, top left, top right, bottom right as seen from
    // the front.
    static constexpr glm::vec2 kUv[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (int i = 0; i < 4; ++i) {
        p.push_back(corners[i]);
        n.push_back(normals[i]);
        uv.push_back(kUv[i]);
    }
    // Two triangles share the diagonal from corner 0 to 2; with base 4 they are 4 5 6 and 4 6 7.
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) idx.push_back(base + i);
}

}  // namespace

Mesh::Mesh() : id_(NextMeshId()) {}

std::shared_ptr<Mesh> Mesh::Cube() {
    return Box(glm::vec3(1.0f));
}

std::shared_ptr<Mesh> Mesh::Box(const glm::vec3& size) {
    // Each face: its normal and the direction that reads as up when looking at it.
    static constexpr glm::vec3 kFaces[6][2] = {
        {{1, 0, 0}, {0, 1, 0}}, {{-1, 0, 0}, {0, 1, 0}}, {{0, 1, 0}, {0, 0, 1}},
        {{0, -1, 0}, {0, 0, 1}}, {{0, 0, 1}, {0, 1, 0}}, {{0, 0, -1}, {0, 1, 0}}};
    auto mesh = std::make_shared<Mesh>();
    std::vector<glm::vec3> p, n;
    std::vector<glm::vec2> uv;
    std::vector<uint32_t> idx;
    const glm::vec3 half = size * 0.5f;
    for (const auto& face : kFaces) {
        const glm::vec3 normal = face[0];
        const glm::vec3 up = face[1];
        // The order of the cross product sets the winding. For normal (1, 0, 0) and up (0, 1, 0)
        // it gives right = (0, 0, 1); swapping the two would mirror the corners and turn the face
        // inward.
        const glm::vec3 right = glm::cross(normal, up);
        const glm::vec3 c = normal * half;
        // The multiplication by half works per axis, so it scales each direction by its own side.
        // On a unit cube the first corner of the +x face is (0.5, -0.5, -0.5).
        const glm::vec3 corners[4] = {c + (-right - up) * half, c + (-right + up) * half,
                                      c + (right + up) * half, c + (right - up) * half};
        // Faces do not share vertices, since each needs its own flat normal: a box has 24 vertices
        // and 36 indices.
        const glm::vec3 normals[4] = {normal, normal, normal, normal};
        AddQuad(p, n, uv, idx, corners, normals);
    }
    mesh->Set(std::move(p), std::move(n), {}, std::move(uv), std::move(idx));
    return mesh;
}

std::shared_ptr<Mesh> Mesh::Plane(float width, float depth) {
    auto mesh = std::make_shared<Mesh>();
    std::vector<glm::vec3> p, n;
    std::vector<glm::vec2> uv;
    std::vector<uint32_t> idx;
    const float x = width * 0.5f;
    const float z = depth * 0.5f;
    // This order makes +y the front, so from below only the back of the plane is seen.
    const glm::vec3 corners[4] = {{-x, 0, -z}, {-x, 0, z}, {x, 0, z}, {x, 0, -z}};
    const glm::vec3 up(0, 1, 0);
    const glm::vec3 normals[4] = {up, up, up, up};
    AddQuad(p, n, uv, idx, corners, normals);
    mesh->Set(std::move(p), std::move(n), {}, std::move(uv), std::move(idx));
    return mesh;
}

std::shared_ptr<Mesh> Mesh::Cylinder(float radius, float height, int sides) {
    if (sides < 3) throw std::invalid_argument("Mesh::Cylinder: sides must be at least 3");
    auto mesh = std::make_shared<Mesh>();
    std::vector<glm::vec3> p, n;
    std::vector<glm::vec2> uv;
    std::vector<uint32_t> idx;
    const float h = height * 0.5f;
    auto radial = [&](int i) {
        // The angle runs from +x towards +z; with 4 sides the steps are 0, 90, 180 and 270
        // degrees.
        const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(sides);
        return glm::vec3(std::cos(a), 0.0f, std::sin(a));
    };
    for (int i = 0; i < sides; ++i) {
        const glm::vec3 r0 = radial(i), r1 = radial(i + 1);
        const glm::vec3 side[4] = {r0 * radius - glm::vec3(0, h, 0), r0 * radius + glm::vec3(0, h, 0),
                                   r1 * radius + glm::vec3(0, h, 0), r1 * radius - glm::vec3(0, h, 0)};
        // Neighbouring sides use the same radial normal where they meet, so the wall shades as
        // round although its vertices are duplicated. The caps have their own vertices to stay
        // flat.
        const glm::vec3 sideNormals[4] = {r0, r0, r1, r1};
        AddQuad(p, n, uv, idx, side, sideNormals);
        // Each side adds one wedge to the top cap and one to the bottom, making 10 vertices and 12
        // indices per side with the wall quad.
        for (float sign : {1.0f, -1.0f}) {
            const glm::vec3 normal(0, sign, 0);
            const auto base = static_cast<uint32_t>(p.size());
            const glm::vec3 centre(0, sign * h, 0);
            for (const glm::vec3& v : {centre, centre + r0 * radius, centre + r1 * radius}) {
                p.push_back(v);
                n.push_back(normal);
                // Fits the cap's disc into the texture: x from -radius to radius becomes 0 to 1,
                // and the centre lands on 0.5.
                uv.push_back(glm::vec2(v.x, v.z) / (2.0f * radius) + 0.5f);
            }
            // Seen from above the angle runs anticlockwise, from below clockwise.
            if (sign > 0) {
                idx.insert(idx.end(), {base, base + 2, base + 1});
            } else {
                idx.insert(idx.end(), {base, base + 1, base + 2});
            }
        }
    }
    mesh->Set(std::move(p), std::move(n), {}, std::move(uv), std::move(idx));
    return mesh;
}

void Mesh::SetPositions(std::vector<glm::vec3> positions) {
    positions_ = std::move(positions);
    Changed();
}

void Mesh::SetNormals(std::vector<glm::vec3> normals) {
    normals_ = std::move(normals);
    Changed();
}

void Mesh::SetColors(std::vector<Color> colors) {
    colors_ = std::move(colors);
    Changed();
}

void Mesh::SetUvs(std::vector<glm::vec2> uvs) {
    uvs_ = std::move(uvs);
    Changed();
}

void Mesh::SetIndices(std::vector<uint32_t> indices) {
    indices_ = std::move(indices);
    Changed();
}

void Mesh::Set(std::vector<glm::vec3> positions, std::vector<glm::vec3> normals, std::vector<Color> colors,
               std::vector<glm::vec2> uvs, std::vector<uint32_t> indices) {
    positions_ = std::move(positions);
    normals_ = std::move(normals);
    colors_ = std::move(colors);
    uvs_ = std::move(uvs);
    indices_ = std::move(indices);
    Changed();
}

void Mesh::SetAllColors(const Color& color) {
    // Sized by the positions held now, so the positions have to be set before the colours.
    colors_.assign(positions_.size(), color);
    Changed();
}

void Mesh::RecalculateNormals() {
    std::vector<glm::vec3> normals(positions_.size(), glm::vec3(0.0f));
    // The bound drops one or two leftover indices at the end; an empty index list leaves each
    // normal to the fallback below.
    for (size_t i = 0; i + 2 < indices_.size(); i += 3) {
        const uint32_t a = indices_[i], b = indices_[i + 1], c = indices_[i + 2];
        // Clockwise front faces in a left-handed frame: (b - a) x (c - a) points outwards.
        const glm::vec3 face = glm::cross(positions_[b] - positions_[a], positions_[c] - positions_[a]);
        // The cross product's length is twice the triangle's area, so larger faces pull a shared
        // vertex's normal further. Smoothing happens only where triangles share an index, not
        // merely a position.
        normals[a] += face;
        normals[b] += face;
        normals[c] += face;
    }
    for (auto& v : normals) {
        const float len = glm::length(v);
        // A vertex that no triangle uses, or whose faces cancel out, has length 0 and gets
        // straight up instead of a division by zero.
        v = len > 0.0f ? v / len : glm::vec3(0, 1, 0);
    }
    normals_ = std::move(normals);
    Changed();
}

void Mesh::Changed() {
    // Raised even when the new data equals the old, so holders of a copy can detect a change by
    // comparing versions alone.
    ++version_;
    if (positions_.empty()) {
        boundsMin_ = boundsMax_ = glm::vec3(0.0f);
        return;
    }
    // Starting from a real vertex rather than zero keeps the origin out of the bounds of a mesh
    // that lies away from it.
    boundsMin_ = boundsMax_ = positions_.front();
    for (const auto& v : positions_) {
        boundsMin_ = glm::min(boundsMin_, v);
        boundsMax_ = glm::max(boundsMax_, v);
    }
}

}  // namespace engine
