// Exposed-face meshing with per-vertex ambient occlusion; equal neighbouring faces share a quad.
#include "engine/render/voxel_mesher.h"

#include <algorithm>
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

int AxisOf(const glm::ivec3& v) {
    return v.x != 0 ? 0 : (v.y != 0 ? 1 : 2);
}

// A face to draw in a slice: its voxel's colour and the shade index of each corner.
struct SliceFace {
    Color32 color{};
    uint8_t occlusion[4] = {0, 0, 0, 0};
    bool on = false;
    bool used = false;

    bool SameAs(const SliceFace& o) const {
        return on && o.on && !o.used && color.r == o.color.r && color.g == o.color.g && color.b == o.color.b &&
               color.a == o.color.a && std::equal(occlusion, occlusion + 4, o.occlusion);
    }
};

// Which cells of a box (the chunk and a cell beyond each side) hold a shown voxel, read once
// from the whole grid: the six directions then look there, without bounds checks.
class Occupancy {
public:
    Occupancy(const VoxelMesher::Grid& g, const glm::ivec3& from, const glm::ivec3& to)
        : lo_(from - 1), size_(to - from + 2) {
        open_.assign(static_cast<size_t>(size_.x) * size_.y * size_.z, 0);
        const glm::ivec3 a = glm::max(lo_, glm::ivec3(0)), b = glm::min(to + 1, g.size);
        for (int z = a.z; z < b.z; ++z) {
            for (int y = a.y; y < b.y; ++y) {
                const size_t row = static_cast<size_t>(g.size.x) * (static_cast<size_t>(y) + static_cast<size_t>(g.size.y) * z);
                for (int x = a.x; x < b.x; ++x) open_[At({x, y, z})] = g.state[row + x] == g.openState ? 1 : 0;
            }
        }
    }
    bool Open(const glm::ivec3& c) const { return open_[At(c)] != 0; }

private:
    size_t At(const glm::ivec3& c) const {
        const glm::ivec3 d = c - lo_;
        return static_cast<size_t>(d.x) + static_cast<size_t>(size_.x) * (static_cast<size_t>(d.y) + static_cast<size_t>(size_.y) * d.z);
    }
    glm::ivec3 lo_;
    glm::ivec3 size_;
    std::vector<uint8_t> open_;
};

class Builder {
public:
    Builder(const VoxelMesher::Grid& g, const Occupancy& open, const Face& f) : g_(g), open_(open), f_(f) {}

    bool Solid(const glm::ivec3& c) const { return open_.Open(c); }
    size_t Index(const glm::ivec3& c) const {
        return static_cast<size_t>(c.x) +
               static_cast<size_t>(g_.size.x) * (static_cast<size_t>(c.y) + static_cast<size_t>(g_.size.y) * c.z);
    }

    SliceFace FaceOf(const glm::ivec3& cell) const {
        SliceFace face;
        if (!Solid(cell) || Solid(cell + f_.normal)) return face;
        face.on = true;
        face.color = g_.colors[Index(cell)];
        const glm::ivec3 front = cell + f_.normal;
        for (int i = 0; i < 4; ++i) {
            const glm::ivec3 r = f_.right * kCornerSigns[i][0];
            const glm::ivec3 u = f_.up * kCornerSigns[i][1];
            const bool side1 = Solid(front + r), side2 = Solid(front + u);
            face.occlusion[i] = static_cast<uint8_t>(side1 && side2 ? 3 : int(side1) + int(side2) + int(Solid(front + r + u)));
        }
        return face;
    }

    // One quad over the cells from lo to hi (inclusive, per axis), shaded as each of them.
    void AddQuad(const glm::ivec3& lo, const glm::ivec3& hi, const SliceFace& face) {
        const Color base = ToColor(face.color);
        const float half = g_.voxelSize * 0.5f;
        const auto first = static_cast<uint32_t>(positions.size());
        for (int i = 0; i < 4; ++i) {
            const glm::ivec3 r = f_.right * kCornerSigns[i][0];
            const glm::ivec3 u = f_.up * kCornerSigns[i][1];
            // The rectangle's cell at this corner: the far end along the corner's directions.
            const glm::ivec3 toward = r + u;
            const glm::ivec3 cell(toward.x > 0 ? hi.x : lo.x, toward.y > 0 ? hi.y : lo.y, toward.z > 0 ? hi.z : lo.z);
            const glm::vec3 centre = g_.origin + (glm::vec3(cell) + 0.5f) * g_.voxelSize;
            positions.push_back(centre + glm::vec3(f_.normal + toward) * half);
            normals.push_back(glm::vec3(f_.normal));
            Color shaded = base * VoxelMesher::kCornerShade[face.occlusion[i]];
            shaded.w = base.w;
            colors.push_back(shaded);
        }
        const uint8_t* o = face.occlusion;
        // Split along the diagonal whose corners are lighter, so shading does not streak.
        if (o[0] + o[2] <= o[1] + o[3]) {
            for (uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(first + k);
        } else {
            for (uint32_t k : {1u, 2u, 3u, 1u, 3u, 0u}) indices.push_back(first + k);
        }
    }

    // The faces of one slice across the normal, joined greedily into rectangles of equal faces.
    // A corner's shade comes from the cells around its vertex, the same for every face that
    // shares it; so two neighbours with equal shades are flat along the side they share, and
    // the joined quad interpolates exactly what each face did.
    void AddSlice(const glm::ivec3& from, const glm::ivec3& to, int depth) {
        const int n = AxisOf(f_.normal), ra = AxisOf(f_.right), ua = AxisOf(f_.up);
        const int width = to[ra] - from[ra], height = to[ua] - from[ua];
        // Every entry is written below: no clearing needed.
        slice_.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
        auto cellAt = [&](int i, int j) {
            glm::ivec3 c(0);
            c[n] = depth;
            c[ra] = from[ra] + i;
            c[ua] = from[ua] + j;
            return c;
        };
        auto at = [&](int i, int j) -> SliceFace& { return slice_[static_cast<size_t>(j) * width + i]; };
        for (int j = 0; j < height; ++j) {
            for (int i = 0; i < width; ++i) at(i, j) = FaceOf(cellAt(i, j));
        }
        for (int j = 0; j < height; ++j) {
            for (int i = 0; i < width; ++i) {
                SliceFace& start = at(i, j);
                if (!start.on || start.used) continue;
                int w = 1, h = 1;
                while (i + w < width && start.SameAs(at(i + w, j))) ++w;
                while (j + h < height && RowMatches(at, start, i, w, j + h)) ++h;
                for (int y = j; y < j + h; ++y) {
                    for (int x = i; x < i + w; ++x) at(x, y).used = true;
                }
                const glm::ivec3 a = cellAt(i, j), b = cellAt(i + w - 1, j + h - 1);
                AddQuad(glm::min(a, b), glm::max(a, b), start);
            }
        }
    }

    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<Color> colors;
    std::vector<uint32_t> indices;

private:
    template <typename At>
    static bool RowMatches(At& at, const SliceFace& start, int i, int w, int j) {
        for (int x = i; x < i + w; ++x) {
            if (!start.SameAs(at(x, j))) return false;
        }
        return true;
    }

    const VoxelMesher::Grid& g_;
    const Occupancy& open_;
    const Face& f_;
    std::vector<SliceFace> slice_;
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
    const Occupancy open(grid, from, to);
    for (int d = 0; d < kDirections; ++d) {
        const Face& f = kFaces[d];
        Builder b(grid, open, f);
        const int n = AxisOf(f.normal);
        for (int depth = from[n]; depth < to[n]; ++depth) b.AddSlice(from, to, depth);
        meshes[d]->Set(std::move(b.positions), std::move(b.normals), std::move(b.colors), {}, std::move(b.indices));
    }
}

}  // namespace engine
