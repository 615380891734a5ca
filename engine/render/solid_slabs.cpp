// Greedy rectangles per slice, joined across slices, for occluders.
#include "engine/render/solid_slabs.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace engine {

namespace {

struct Slicing {
    int a, u, v;  // the axis across the slices and the two along them
};

int64_t Volume(const CellBox& b) {
    const glm::ivec3 e = glm::max(b.hi - b.lo, glm::ivec3(0));
    return int64_t{e.x} * e.y * e.z;
}

int BroadSide(const CellBox& b) {
    const glm::ivec3 e = b.hi - b.lo;
    return std::max({e.x * e.y, e.y * e.z, e.x * e.z});
}

// Splits one slice's free cells (1 in mask, u fastest) into rectangles, using them up; each is
// handed on as (u0, v0, width, height).
template <typename Emit>
void Rectangles(int uSize, int vSize, std::vector<uint8_t>& mask, Emit emit) {
    auto row = [&](int v) { return mask.begin() + static_cast<std::ptrdiff_t>(uSize) * v; };
    for (int v0 = 0; v0 < vSize; ++v0) {
        for (int u0 = 0; u0 < uSize; ++u0) {
            if (!row(v0)[u0]) continue;
            const int w = static_cast<int>(std::find(row(v0) + u0, row(v0) + uSize, uint8_t{0}) - (row(v0) + u0));
            int h = 1;
            while (v0 + h < vSize && std::all_of(row(v0 + h) + u0, row(v0 + h) + u0 + w, [](uint8_t c) { return c != 0; })) {
                ++h;
            }
            for (int v = v0; v < v0 + h; ++v) std::fill_n(row(v) + u0, w, uint8_t{0});
            emit(u0, v0, w, h);
        }
    }
}

}  // namespace

std::vector<CellBox> FindSolidSlabs(const uint8_t* cells, const glm::ivec3& size, uint8_t solid,
                                    const SlabSearch& search) {
    std::vector<CellBox> boxes;
    std::vector<uint8_t> mask;
    const glm::ivec3 stride(1, size.x, size.x * size.y);
    for (const Slicing s : {Slicing{0, 1, 2}, Slicing{1, 0, 2}, Slicing{2, 0, 1}}) {
        // Rectangles that reached the previous slice, by (u0, v0, width, height): the same one in
        // this slice makes that box a cell thicker.
        std::map<std::tuple<int, int, int, int>, size_t> open, next;
        mask.resize(static_cast<size_t>(size[s.u]) * static_cast<size_t>(size[s.v]));
        for (int slice = 0; slice < size[s.a]; ++slice) {
            next.clear();
            bool any = false;
            for (int v = 0; v < size[s.v]; ++v) {
                const uint8_t* from = cells + static_cast<ptrdiff_t>(slice) * stride[s.a] + static_cast<ptrdiff_t>(v) * stride[s.v];
                uint8_t* to = mask.data() + static_cast<ptrdiff_t>(v) * size[s.u];
                for (int u = 0; u < size[s.u]; ++u) {
                    to[u] = from[static_cast<ptrdiff_t>(u) * stride[s.u]] == solid ? 1 : 0;
                    any = any || to[u];
                }
            }
            if (!any) {
                open.clear();
                continue;
            }
            Rectangles(size[s.u], size[s.v], mask, [&](int u0, int v0, int w, int h) {
                if (w * h < search.minArea) return;
                const auto key = std::make_tuple(u0, v0, w, h);
                if (auto it = open.find(key); it != open.end()) {
                    ++boxes[it->second].hi[s.a];
                    next.emplace(key, it->second);
                    return;
                }
                CellBox box;
                box.lo[s.a] = slice;
                box.lo[s.u] = u0;
                box.lo[s.v] = v0;
                box.hi = box.lo;
                box.hi[s.a] += 1;
                box.hi[s.u] += w;
                box.hi[s.v] += h;
                next.emplace(key, boxes.size());
                boxes.push_back(box);
            });
            std::swap(open, next);
        }
    }
    // A wall shows in the slices across it and along it alike: keep one of each.
    auto order = [](const CellBox& a, const CellBox& b) {
        const int sa = BroadSide(a), sb = BroadSide(b);
        if (sa != sb) return sa > sb;
        return std::tie(a.lo.x, a.lo.y, a.lo.z, a.hi.x, a.hi.y, a.hi.z) <
               std::tie(b.lo.x, b.lo.y, b.lo.z, b.hi.x, b.hi.y, b.hi.z);
    };
    std::sort(boxes.begin(), boxes.end(), order);
    boxes.erase(std::unique(boxes.begin(), boxes.end(),
                            [](const CellBox& a, const CellBox& b) { return a.lo == b.lo && a.hi == b.hi; }),
                boxes.end());
    // A box lying mostly inside a broader one hides little that one does not; fewer boxes keep
    // the per-object test cheap.
    std::vector<CellBox> kept;
    for (const CellBox& b : boxes) {
        if (kept.size() == search.maxBoxes) break;
        const bool covered = std::any_of(kept.begin(), kept.end(), [&](const CellBox& k) {
            return 5 * Volume({glm::max(b.lo, k.lo), glm::min(b.hi, k.hi)}) >= 4 * Volume(b);
        });
        if (!covered) kept.push_back(b);
    }
    return kept;
}

}  // namespace engine
