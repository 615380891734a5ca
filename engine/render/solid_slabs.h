// Large boxes of solid cells in a voxel grid, found slice by slice: the walls and floors that can
// hide what stands behind them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

// Cells lo (inclusive) to hi (exclusive).
struct CellBox {
    glm::ivec3 lo{0};
    glm::ivec3 hi{0};
    bool Contains(const glm::ivec3& cell) const {
        return glm::all(glm::greaterThanEqual(cell, lo)) && glm::all(glm::lessThan(cell, hi));
    }
};

struct SlabSearch {
    // Fewer cells than this on the box's broad side are not worth testing against.
    int minArea = 16;
    size_t maxBoxes = 48;
};

// Boxes wholly of cells equal to `solid` in the grid of `size` (x fastest, then y, then z): in
// each slice across each axis, the cells are split into rectangles; equal rectangles of
// neighbouring slices join into one thicker box. The broadest come first; a box mostly inside
// one listed before it is left out.
std::vector<CellBox> FindSolidSlabs(const uint8_t* cells, const glm::ivec3& size, uint8_t solid,
                                    const SlabSearch& search = {});

}  // namespace engine
