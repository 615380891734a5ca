// Joining placed meshes face by face, sorting the faces by direction and dropping pressed pairs.
#include "engine/render/mesh_merger.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

namespace engine {
namespace {

// Positions of pressed faces must agree to this step; parts are laid out on far coarser steps.
constexpr float kWeldStep = 1.0f / 4096.0f;
constexpr float kAxisDot = 1.0f - 1e-4f;
// Faces leaning further than this from every axis (about 53 degrees; a beam slanted across a
// deck is less) are left to the piece always drawn.
constexpr float kLeanDot = 0.6f;

const std::array<glm::vec3, 6> kAxes{glm::vec3(1, 0, 0), glm::vec3(-1, 0, 0), glm::vec3(0, 1, 0),
                                     glm::vec3(0, -1, 0), glm::vec3(0, 0, 1),  glm::vec3(0, 0, -1)};

// The side a face is seen from, by the winding the renderer keeps (as MeshBuilder winds).
glm::vec3 FrontNormal(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
    const glm::vec3 n = glm::cross(b - a, c - a);
    const float length = glm::length(n);
    return length > 0.0f ? n / length : glm::vec3(0.0f);
}

// Rotates a triangle's corners so its corner not in `other` comes second (a b c with the edge
// a c shared); false unless exactly two corners are shared.
bool SharedEdgeAsAC(std::array<uint32_t, 3>& t, const std::array<uint32_t, 3>& other) {
    int unshared = -1, shared = 0;
    for (int i = 0; i < 3; ++i) {
        if (std::find(other.begin(), other.end(), t[static_cast<size_t>(i)]) != other.end()) {
            ++shared;
        } else {
            unshared = i;
        }
    }
    if (shared != 2) return false;
    std::rotate(t.begin(), t.begin() + (unshared + 2) % 3, t.end());
    return true;
}

}  // namespace

void MeshMerger::Add(const Mesh& mesh, const glm::mat4& model, const Color& tint) {
    const auto base = static_cast<uint32_t>(positions_.size());
    const glm::mat3 turn(model);
    const glm::vec3 scale2(glm::dot(turn[0], turn[0]), glm::dot(turn[1], turn[1]), glm::dot(turn[2], turn[2]));
    const auto& positions = mesh.Positions();
    const auto& normals = mesh.Normals();
    const auto& colors = mesh.Colors();
    for (size_t i = 0; i < positions.size(); ++i) {
        positions_.emplace_back(model * glm::vec4(positions[i], 1.0f));
        const glm::vec3 n = i < normals.size() ? normals[i] : glm::vec3(0.0f, 1.0f, 0.0f);
        normals_.push_back(glm::normalize(turn * (n / scale2)));
        colors_.push_back(tint * (i < colors.size() ? colors[i] : Color(1.0f)));
    }
    const auto& indices = mesh.Indices();
    const size_t triangles = indices.size() / 3;
    for (size_t t = 0; t < triangles; ++t) {
        std::array<uint32_t, 3> a{indices[3 * t] + base, indices[3 * t + 1] + base, indices[3 * t + 2] + base};
        const auto first = static_cast<uint32_t>(corners_.size());
        if (t + 1 < triangles) {
            std::array<uint32_t, 3> b{indices[3 * t + 3] + base, indices[3 * t + 4] + base, indices[3 * t + 5] + base};
            const glm::vec3 na = FrontNormal(positions_[a[0]], positions_[a[1]], positions_[a[2]]);
            const glm::vec3 nb = FrontNormal(positions_[b[0]], positions_[b[1]], positions_[b[2]]);
            // Two triangles a b c and a c d of one flat quad, as polygons are built.
            if (glm::dot(na, nb) > kAxisDot && SharedEdgeAsAC(a, b) && SharedEdgeAsAC(b, a) && b[0] == a[2]) {
                corners_.insert(corners_.end(), {a[0], a[1], a[2], b[1]});
                AddFace(first, 4);
                ++t;
                continue;
            }
        }
        corners_.insert(corners_.end(), a.begin(), a.end());
        AddFace(first, 3);
    }
}

void MeshMerger::AddFace(uint32_t first, uint32_t corners) {
    Face face{first, corners};
    const glm::vec3 n =
        FrontNormal(positions_[corners_[first]], positions_[corners_[first + 1]], positions_[corners_[first + 2]]);
    for (int k = 0; k < 6; ++k) {
        const float along = glm::dot(n, kAxes[static_cast<size_t>(k)]);
        if (along > kAxisDot) {
            face.group = k;
        } else if (along >= kLeanDot) {
            face.group = kLeaning + k;
            face.spread = glm::length(n - kAxes[static_cast<size_t>(k)]);
        }
    }
    faces_.push_back(face);
}

void MeshMerger::DropPressedFaces() {
    // A face's key: its axis and its corners on the weld grid, sorted (a triangle's missing
    // fourth corner last); equal keys lie on each other.
    using Key = std::array<int32_t, 13>;
    constexpr int32_t kNone = std::numeric_limits<int32_t>::max();
    std::vector<std::pair<Key, uint32_t>> keys;
    for (uint32_t f = 0; f < faces_.size(); ++f) {
        const Face& face = faces_[f];
        if (face.group >= kLeaning) continue;
        std::array<std::array<int32_t, 3>, 4> points;
        points.fill({kNone, kNone, kNone});
        for (uint32_t c = 0; c < face.corners; ++c) {
            const glm::ivec3 q(glm::round(positions_[corners_[face.first + c]] / kWeldStep));
            points[c & 3u] = {q.x, q.y, q.z};
        }
        std::sort(points.begin(), points.end());
        Key key{};
        key[0] = face.group / 2;
        for (size_t c = 0; c < 4; ++c) std::copy(points[c].begin(), points[c].end(), key.begin() + 1 + 3 * c);
        keys.emplace_back(key, f);
    }
    std::sort(keys.begin(), keys.end());
    for (size_t i = 0; i < keys.size();) {
        size_t end = i;
        bool plus = false, minus = false;
        for (; end < keys.size() && keys[end].first == keys[i].first; ++end) {
            (faces_[keys[end].second].group % 2 == 0 ? plus : minus) = true;
        }
        // Each side lies against the other's solid: neither can be seen from outside.
        if (plus && minus) {
            for (size_t j = i; j < end; ++j) faces_[keys[j].second].dropped = true;
            dropped_ += end - i;
        }
        i = end;
    }
}

std::vector<MeshMerger::Piece> MeshMerger::Build() {
    dropped_ = 0;
    DropPressedFaces();
    std::vector<Piece> pieces;
    std::vector<int64_t> remap(positions_.size(), -1);
    for (int group = 0; group < kGroups; ++group) {
        std::vector<glm::vec3> positions, normals;
        std::vector<Color> colors;
        std::vector<uint32_t> indices;
        float spread = 0.0f;
        auto use = [&](uint32_t v) {
            if (remap[v] < 0) {
                remap[v] = static_cast<int64_t>(positions.size());
                positions.push_back(positions_[v]);
                normals.push_back(normals_[v]);
                colors.push_back(colors_[v]);
            }
            return static_cast<uint32_t>(remap[v]);
        };
        for (const Face& face : faces_) {
            if (face.group != group || face.dropped) continue;
            spread = std::max(spread, face.spread);
            const uint32_t* c = &corners_[face.first];
            indices.insert(indices.end(), {use(c[0]), use(c[1]), use(c[2])});
            if (face.corners == 4) indices.insert(indices.end(), {use(c[0]), use(c[2]), use(c[3])});
        }
        if (indices.empty()) continue;
        std::fill(remap.begin(), remap.end(), -1);
        auto mesh = std::make_shared<Mesh>();
        mesh->Set(std::move(positions), std::move(normals), std::move(colors), {}, std::move(indices));
        const glm::vec3 facing = group < kOther ? kAxes[static_cast<size_t>(group % kLeaning)] : glm::vec3(0.0f);
        // Rounding up a little keeps the test on the safe side of the normals' own rounding.
        pieces.push_back({std::move(mesh), facing, group >= kLeaning && group < kOther ? spread + 1e-4f : 0.0f});
    }
    positions_.clear();
    normals_.clear();
    colors_.clear();
    corners_.clear();
    faces_.clear();
    return pieces;
}

}  // namespace engine
