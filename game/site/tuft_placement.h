// Where the tufts stand: a ring a few units wide round the site (the footprint with its
// scaffolds), thinning outward, leaving the carpet's path and the brick pile's ground free.
#pragma once

#include <vector>

#include <glm/glm.hpp>

class LevelData;

class TuftPlacement {
public:
    TuftPlacement() = delete;

    // The ring, in world units beyond the site's rectangle.
    static constexpr float kInner = 0.8f;
    static constexpr float kOuter = 4.5f;
    // Share of the cells with a tuft at the ring's inner edge; it falls to a third at the outer.
    static constexpr float kDensity = 0.24f;
    // Clear ground either side of the carpet.
    static constexpr float kPathMargin = 0.7f;
    // How close to the pile's middle a tuft may come, along z.
    static constexpr float kPileClearance = 7.0f;

    // Half the footprint of the model and its scaffolds, which stand centred on the origin.
    static glm::vec2 SiteHalf(const LevelData& level);
    // How far p lies outside the rectangle of that half size; 0 inside.
    static float DistanceOutside(const glm::vec2& p, const glm::vec2& half);
    // Bigger sites are seen from farther away: their decoration grows by this much so it still reads.
    static float SizeFor(const LevelData& level);
    // Half the width of the clear path the carpet of that size runs on.
    static float PathHalfWidth(float size);
    // Whether a ground point (x, z) is in the ring and off the path and the pile.
    static bool Allowed(const glm::vec2& p, const glm::vec2& half, float front, float pathHalf, float brickDistance);
    // The middle of cell (row, column) of a width x height mask centred on the origin.
    static glm::vec2 CellCentre(int row, int column, int width, int height, float cellSize);
    // The cells (row, column) of such a mask that get a tuft.
    static std::vector<glm::ivec2> Cells(const LevelData& level, int width, int height, float cellSize);
};
