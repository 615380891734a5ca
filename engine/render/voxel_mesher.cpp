// Exposed-face meshing with per-vertex ambient occlusion.
#include "engine/render/voxel_mesher.h"

#include <vector>

namespace engine {
namespace {

struct Face {
    glm::ivec3 normal;
    glm::ivec3 up;
    glm::ivec3 right;
};

// Same corner order as the box faces: clockwise seen from outside.
constexpr Face kFaces[6] = {
    {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},  {{-1, 0, 0}, {0, 1, 0}, {0, 0, -1}},
    {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}},  {{0, -1, 0}, {0, 0, 1}, {-1, 0, 0}},
    {{0, 0, 1}, {0, 1, 0}, {-1, 0, 0}}, {{0, 0, -1}, {0, 1, 0}, {1, 0, 0}}};
constexpr int kCornerSigns[4][2] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};

class Builder {
public:
    explicit Builder(const VoxelMesher::Grid& g) : g_(g) {}

    bool Solid(const glm::ivec3& c) const {
        if (c.x < 0 || c.y < 0 || c.z < 0 || c.x >= g_.size.x || c.y >= g_.size.y || c.z >= g_.size.z) {
            return false;
        }
        return g_.state[Index(c)] == g_.openState;
    }
    size_t Index(const glm::ivec3& c) const {
        return static_cast<size_t>(c.x) +
               static_cast<size_t>(g_.size.x) * (static_cast<size_t>(c.y) + static_cast<size_t>(g_.size.y) * c.z);
    }

    void AddFace(const glm::ivec3& cell, const Face& f) {
        const glm::ivec3 front = cell + f.normal;
        Color base = ToColor(g_.colors[Index(cell)]);
        base = Color(glm::vec3(base) * VoxelMesher::Grain(cell, g_.grain), base.w);
        const glm::vec3 centre = g_.origin + (glm::vec3(cell) + 0.5f) * g_.voxelSize;
        const float half = g_.voxelSize * 0.5f;
        int occlusion[4];
        const auto first = static_cast<uint32_t>(positions.size());
        for (int i = 0; i < 4; ++i) {
            const glm::ivec3 r = f.right * kCornerSigns[i][0];
            const glm::ivec3 u = f.up * kCornerSigns[i][1];
            const bool side1 = Solid(front + r), side2 = Solid(front + u);
            occlusion[i] = side1 && side2 ? 3 : int(side1) + int(side2) + int(Solid(front + r + u));
            positions.push_back(centre + glm::vec3(f.normal + r + u) * half);
            normals.push_back(glm::vec3(f.normal));
            Color shaded = base * VoxelMesher::kCornerShade[occlusion[i]];
            shaded.w = base.w;
            colors.push_back(shaded);
        }
        // Split along the diagonal whose corners are lighter, so shading does not streak.
        if (occlusion[0] + occlusion[2] <= occlusion[1] + occlusion[3]) {
            for (uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(first + k);
        } else {
            for (uint32_t k : {1u, 2u, 3u, 1u, 3u, 0u}) indices.push_back(first + k);
        }
    }

    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<Color> colors;
    std::vector<uint32_t> indices;

private:
    const VoxelMesher::Grid& g_;
};

}  // namespace

float VoxelMesher::Grain(const glm::ivec3& cell, float grain) {
    if (grain == 0.0f) return 1.0f;
    uint32_t h = static_cast<uint32_t>(cell.x) * 73856093u ^ static_cast<uint32_t>(cell.y) * 19349663u ^
                 static_cast<uint32_t>(cell.z) * 83492791u;
    h = (h ^ (h >> 13)) * 0x5bd1e995u;
    h ^= h >> 15;
    return 1.0f + grain * (static_cast<float>(h & 0xffffu) / 65535.0f * 2.0f - 1.0f);
}

glm::ivec3 VoxelMesher::Direction(int index) {
    return kFaces[index].normal;
}

void VoxelMesher::Build(const Grid& grid, const glm::ivec3& from, const glm::ivec3& to,
                        Mesh* const meshes[kDirections]) {
    for (int d = 0; d < kDirections; ++d) {
        const Face& f = kFaces[d];
        Builder b(grid);
        for (int z = from.z; z < to.z; ++z) {
            for (int y = from.y; y < to.y; ++y) {
                for (int x = from.x; x < to.x; ++x) {
                    const glm::ivec3 cell(x, y, z);
                    if (grid.state[b.Index(cell)] == grid.openState && !b.Solid(cell + f.normal)) b.AddFace(cell, f);
                }
            }
        }
        meshes[d]->Set(std::move(b.positions), std::move(b.normals), std::move(b.colors), {}, std::move(b.indices));
    }
}

}  // namespace engine
