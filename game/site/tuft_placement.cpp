// The ring's rules and the walk over the cells near the site.
#include "game/site/tuft_placement.h"

#include <algorithm>
#include <cmath>

#include "game/site/carpet_runway.h"
#include "game/site/level_data.h"
#include "game/site/tuft_hash.h"

// Takes the farthest reach on either side of the origin, so the rectangle is symmetric even when
// the model is not: a lone voxel at x = -7 gives 7.5, half its width included. A level without
// voxels and parts gives zero.
glm::vec2 TuftPlacement::SiteHalf(const LevelData& level) {
    glm::vec2 half(0.0f);
    for (const VoxelFloor& floor : level.VoxelFloors) {
        for (const HVoxel& voxel : floor.VoxelDatas) {
            half = glm::max(half, glm::abs(glm::vec2(voxel.Position.x, voxel.Position.z)) + 0.5f);
        }
    }
    for (const PlatformFloor& floor : level.PlatformFloors) {
        for (const PlatformPartData& part : floor.Parts) {
            half = glm::max(half, glm::abs(glm::vec2(part.Position.x, part.Position.z)) +
                                      0.5f * glm::abs(glm::vec2(part.Scale.x, part.Scale.z)));
        }
    }
    return half;
}

// Each axis counts only its excess, so the ring has rounded corners: p (13, 9) against half (10,
// 5) exceeds by 3 and 4 and lies 5 away.
float TuftPlacement::DistanceOutside(const glm::vec2& p, const glm::vec2& half) {
    return glm::length(glm::max(glm::abs(p) - half, glm::vec2(0.0f)));
}

float TuftPlacement::SizeFor(const LevelData& level) {
    const glm::vec2 half = SiteHalf(level);
    // Stays at 1 up to a half size of 6, gives 1.3 at 15 and stops at 1.8 from 30 on.
    return std::clamp(0.8f + std::max(half.x, half.y) / 30.0f, 1.0f, 1.8f);
}

float TuftPlacement::PathHalfWidth(float size) { return (CarpetRunway::kHalfWidth + kPathMargin) * size; }

bool TuftPlacement::Allowed(const glm::vec2& p, const glm::vec2& half, float front, float pathHalf, float brickDistance) {
    const float d = DistanceOutside(p, half);
    if (d <= kInner || d > kOuter) return false;
    // The path is cut only on the low z side of front; the ring behind the site stays whole.
    if (p.y < front && std::abs(p.x) < pathHalf) return false;
    // The pile's middle is at z = -brickDistance, and the bare strip crosses the whole ring
    // whatever x is.
    return std::abs(p.y + brickDistance) >= kPileClearance;
}

glm::vec2 TuftPlacement::CellCentre(int row, int column, int width, int height, float cellSize) {
    // The added half moves from a cell's edge to its middle: 4 columns of 0.5 have their middles
    // at -0.75, -0.25, 0.25 and 0.75.
    return {(static_cast<float>(column) + 0.5f - 0.5f * static_cast<float>(width)) * cellSize,
            (static_cast<float>(row) + 0.5f - 0.5f * static_cast<float>(height)) * cellSize};
}

std::vector<glm::ivec2> TuftPlacement::Cells(const LevelData& level, int width, int height, float cellSize) {
    std::vector<glm::ivec2> cells;
    if (width <= 0 || height <= 0 || cellSize <= 0.0f) return cells;
    const glm::vec2 half = SiteHalf(level);
    const float front = CarpetRunway::FrontOf(level);
    const float pathHalf = PathHalfWidth(SizeFor(level));
    // Only the cells that can reach the ring.
    const glm::vec2 reach = half + kOuter + cellSize;
    // For 100 cells of 0.5 and an extent of 10, first gives 30 and last, which is exclusive, 70.
    // Clamping cuts off a ring that is wider than the mask.
    const auto first = [&](float extent, int cellsAcross) {
        return std::clamp(static_cast<int>(std::floor(0.5f * static_cast<float>(cellsAcross) - extent / cellSize)), 0, cellsAcross);
    };
    const auto last = [&](float extent, int cellsAcross) {
        return std::clamp(static_cast<int>(std::ceil(0.5f * static_cast<float>(cellsAcross) + extent / cellSize)), 0, cellsAcross);
    };
    for (int row = first(reach.y, height); row < last(reach.y, height); ++row) {
        for (int column = first(reach.x, width); column < last(reach.x, width); ++column) {
            const glm::vec2 p = CellCentre(row, column, width, height, cellSize);
            if (!Allowed(p, half, front, pathHalf, level.BrickDistance)) continue;
            // t runs from 0 at the inner edge to 1 at the outer; halfway the chance is about 0.16.
            const float t = (DistanceOutside(p, half) - kInner) / (kOuter - kInner);
            const float chance = kDensity * (1.0f - 0.67f * t);
            // The pair is (row, column), the order TuftMask::Open expects. The hash depends on the
            // cell alone, so the same level and mask give the same list.
            if (TuftHash::Unit(TuftHash::Of(row, column), 0) < chance) cells.emplace_back(row, column);
        }
    }
    return cells;
}
