// Polygon ordering and winding, bevelled boxes, and the smooth round pieces.
#include "engine/render/mesh_builder.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>

namespace engine {
namespace {

// Turns polygons, boxes, ellipsoids and cylinders into vertices and triangles that gather in
// shared arrays until Build moves them into a Mesh. Flat pieces go through AddPolygon, which gives
// each one vertices of its own so its edges shade hard; curved sides share vertices between
// neighbouring triangles and write their own indices. Each piece notes the array size before it
// starts and counts its indices from there, so pieces can follow one another in any order.
constexpr float kTau = 2.0f * std::numbers::pi_v<float>;

// Expects a unit n. Crossing with y fails when n is nearly along y, as the product shrinks towards
// zero and cannot be normalized, so from 0.9 upwards x is used instead.
glm::vec3 AnyPerpendicular(const glm::vec3& n) {
    return std::abs(n.y) < 0.9f ? glm::normalize(glm::cross(n, glm::vec3(0, 1, 0)))
                                : glm::normalize(glm::cross(n, glm::vec3(1, 0, 0)));
}

}  // namespace

// The three arrays grow together, so one index holds for position, normal and colour alike.
uint32_t MeshBuilder::AddVertex(const glm::vec3& p, const glm::vec3& n, const Color& c) {
    positions_.push_back(p);
    normals_.push_back(n);
    colors_.push_back(c);
    return static_cast<uint32_t>(positions_.size() - 1);
}

// The points are sorted by their angle around their average, which gives the outline only if they
// are convex and in one plane. The outward vector need not be unit length but must not be zero.
void MeshBuilder::AddPolygon(std::vector<glm::vec3> points, const glm::vec3& outward, const Color& color) {
    if (points.size() < 3) return;
    glm::vec3 centre(0.0f);
    for (const auto& p : points) centre += p;
    centre /= static_cast<float>(points.size());
    const glm::vec3 n = glm::normalize(outward);
    const glm::vec3 u = AnyPerpendicular(n);
    const glm::vec3 v = glm::cross(n, u);
    // Clockwise seen from outside in a left-handed frame: angles around n that decrease.
    std::sort(points.begin(), points.end(), [&](const glm::vec3& a, const glm::vec3& b) {
        return std::atan2(glm::dot(a - centre, v), glm::dot(a - centre, u)) >
               std::atan2(glm::dot(b - centre, v), glm::dot(b - centre, u));
    });
    // The winding of the whole outline, not of its first three points: two of those may nearly
    // coincide (a strip cut through a corner), and their cross product then points anywhere.
    glm::vec3 face(0.0f);
    for (size_t i = 1; i + 1 < points.size(); ++i) face += glm::cross(points[i] - points[0], points[i + 1] - points[0]);
    // The sort settles which points are neighbours; this settles the direction, so that the summed
    // cross products point along n.
    if (glm::dot(face, n) < 0.0f) std::reverse(points.begin(), points.end());
    const uint32_t first = static_cast<uint32_t>(positions_.size());
    for (const auto& p : points) AddVertex(p, n, color);
    // A fan from the first point: four points give 0 1 2 and 0 2 3, the quad pattern MeshMerger
    // looks for.
    for (uint32_t i = 1; i + 1 < points.size(); ++i) indices_.insert(indices_.end(), {first, first + i, first + i + 1});
}

void MeshBuilder::AddBox(const glm::vec3& centre, const glm::vec3& size, const Color& color, float bevel) {
    const glm::vec3 h = size * 0.5f;
    // With size (3, 6, 6) and bevel 2, b becomes 1, and the narrowest face side keeps 3 - 2 * 1 =
    // 1. Sizes must not be negative, as std::clamp needs its upper bound no lower than zero.
    const float b = std::clamp(bevel, 0.0f, std::min({size.x, size.y, size.z}) / 3.0f);
    // Each corner of the box in signs; a face keeps its axis at full extent, the others inset.
    auto corner = [&](const glm::vec3& s, int fullAxis) {
        // For size 2 and bevel 0.25, signs (1, 1, 1) with full axis 0 give (1, 0.75, 0.75).
        glm::vec3 p = s * (h - b);
        p[fullAxis] = s[fullAxis] * h[fullAxis];
        return centre + p;
    };
    for (int axis = 0; axis < 3; ++axis) {
        for (float sign : {-1.0f, 1.0f}) {
            glm::vec3 n(0.0f);
            n[axis] = sign;
            std::vector<glm::vec3> face;
            for (float a : {-1.0f, 1.0f}) {
                for (float c : {-1.0f, 1.0f}) {
                    const glm::vec3 s = axis == 0   ? glm::vec3(sign, a, c)
                                        : axis == 1 ? glm::vec3(a, sign, c)
                                                    : glm::vec3(a, c, sign);
                    face.push_back(corner(s, axis));
                }
            }
            AddPolygon(face, n, color);
        }
    }
    // Without a bevel the six faces already meet, and strips and corners would have no area.
    if (b <= 0.0f) return;
    // Edge strips between two faces, and the corner triangles between three.
    for (int axis = 0; axis < 3; ++axis) {
        // The edge runs along axis, between the faces of p and q. Its strip reuses those faces'
        // own corners, so no gap opens.
        const int p = (axis + 1) % 3, q = (axis + 2) % 3;
        for (float sp : {-1.0f, 1.0f}) {
            for (float sq : {-1.0f, 1.0f}) {
                std::vector<glm::vec3> strip;
                for (float sa : {-1.0f, 1.0f}) {
                    glm::vec3 s(0.0f);
                    s[axis] = sa;
                    s[p] = sp;
                    s[q] = sq;
                    strip.push_back(corner(s, p));
                    strip.push_back(corner(s, q));
                }
                glm::vec3 out(0.0f);
                out[p] = sp;
                out[q] = sq;
                AddPolygon(strip, out, color);
            }
        }
    }
    for (int i = 0; i < 8; ++i) {
        // The bits of i pick the signs: 5 gives (1, -1, 1).
        const glm::vec3 s((i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? 1.0f : -1.0f);
        AddPolygon({corner(s, 0), corner(s, 1), corner(s, 2)}, s, color);
    }
}

void MeshBuilder::AddEllipsoid(const glm::vec3& centre, const glm::vec3& radii, int rings, int segments,
                               const Color& color, bool dome) {
    AddEllipsoid(centre, radii, rings, segments, [&color](const glm::vec3&) { return color; }, dome);
}

void MeshBuilder::AddEllipsoid(const glm::vec3& centre, const glm::vec3& radii, int rings, int segments,
                               const std::function<Color(const glm::vec3& unit)>& colorAt, bool dome) {
    rings = std::max(rings, 2);
    segments = std::max(segments, 3);
    const float span = dome ? 0.5f : 1.0f;
    const uint32_t first = static_cast<uint32_t>(positions_.size());
    // Ring 0 is the top pole; the last is the bottom pole, or the equator for a dome.
    for (int r = 0; r <= rings; ++r) {
        const float polar = span * std::numbers::pi_v<float> * static_cast<float>(r) / static_cast<float>(rings);
        // The last vertex of a ring repeats the position of the first, so s + 1 needs no wrapping.
        for (int s = 0; s <= segments; ++s) {
            const float a = kTau * static_cast<float>(s) / static_cast<float>(segments);
            const glm::vec3 unit(std::sin(polar) * std::cos(a), std::cos(polar), std::sin(polar) * std::sin(a));
            // Dividing by the radii keeps normals square to a stretched surface, so no radius may
            // be zero.
            AddVertex(centre + unit * radii, glm::normalize(unit / radii), colorAt(unit));
        }
    }
    const uint32_t row = static_cast<uint32_t>(segments + 1);
    for (uint32_t r = 0; r < static_cast<uint32_t>(rings); ++r) {
        for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) {
            const uint32_t a = first + r * row + s, b = a + row;
            // Seen from outside, angle a runs anticlockwise, so a, a+1, b is clockwise. At a pole
            // one triangle of the pair has no area and is left out.
            if (r > 0) indices_.insert(indices_.end(), {a, a + 1, b});
            // A dome's last ring is the equator, not a pole, so it keeps both triangles.
            if (dome || r + 1 < static_cast<uint32_t>(rings)) indices_.insert(indices_.end(), {a + 1, b + 1, b});
        }
    }
}

void MeshBuilder::AddCylinder(const glm::vec3& base, float height, float radiusBottom, float radiusTop,
                              int segments, const Color& color, bool caps) {
    segments = std::max(segments, 3);
    const uint32_t first = static_cast<uint32_t>(positions_.size());
    // The side normal leans out of a taper.
    const float lean = (radiusBottom - radiusTop) / std::max(height, 1e-4f);
    for (int s = 0; s <= segments; ++s) {
        const float a = kTau * static_cast<float>(s) / static_cast<float>(segments);
        const glm::vec3 dir(std::cos(a), 0.0f, std::sin(a));
        const glm::vec3 n = glm::normalize(dir + glm::vec3(0, lean, 0));
        AddVertex(base + dir * radiusBottom, n, color);
        AddVertex(base + dir * radiusTop + glm::vec3(0, height, 0), n, color);
    }
    for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) {
        // Bottom vertices sit at even offsets and top ones at odd, so a and a + 1 are one upright
        // edge, a + 2 and a + 3 the next.
        const uint32_t a = first + 2 * s;
        indices_.insert(indices_.end(), {a, a + 1, a + 2, a + 1, a + 3, a + 2});
    }
    if (!caps) return;
    for (const auto& [y, r, sign] : {std::tuple{0.0f, radiusBottom, -1.0f}, std::tuple{height, radiusTop, 1.0f}}) {
        // A cone's tip needs no cap.
        if (r <= 0.0f) continue;
        std::vector<glm::vec3> cap;
        // Stops before segments, unlike the side, since a repeated point would only add an empty
        // triangle.
        for (int s = 0; s < segments; ++s) {
            const float a = kTau * static_cast<float>(s) / static_cast<float>(segments);
            cap.push_back(base + glm::vec3(std::cos(a) * r, y, std::sin(a) * r));
        }
        AddPolygon(cap, {0, sign, 0}, color);
    }
}

std::shared_ptr<Mesh> MeshBuilder::Build() {
    auto mesh = std::make_shared<Mesh>();
    mesh->Set(std::move(positions_), std::move(normals_), std::move(colors_), {}, std::move(indices_));
    // A moved-from vector has no promised content; clearing makes the next piece start at index 0.
    positions_.clear();
    normals_.clear();
    colors_.clear();
    indices_.clear();
    return mesh;
}

}  // namespace engine
