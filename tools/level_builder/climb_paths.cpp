// Ladders sit at the outer edge of a deck's plates, so a climber comes up onto the plate.
#include "tools/level_builder/climb_paths.h"

#include <cmath>

#include "tools/level_builder/scaffold.h"

namespace levelgen {

namespace {

// Places ladders round each deck area and stores them in the level. Feet takes the four sides half
// a unit outside the area, and AddSide spreads ladders along each. Build numbers the areas from 1
// in list order, replaces the level's earlier paths and recalculates them once the list is
// complete.
constexpr float kEdgeInset = 0.15f;

void AddSide(std::vector<ClimbPath>& paths, glm::vec2 from, glm::vec2 to, glm::vec2 outward, int deck) {
    const float length = glm::length(to - from);
    // Rounds to the nearest count: a side of 20 gives 20 / 12 = 1.67, so 2 ladders, centred in
    // their halves at 5 and 15.
    const int ladders = std::max(1, static_cast<int>(std::lround(length / ClimbPaths::kLadderSpacing)));
    const float foot = Scaffold::kDeckSpacing * static_cast<float>(deck - 1);
    const float top = Scaffold::kDeckSpacing * static_cast<float>(deck);
    for (int i = 0; i < ladders; ++i) {
        const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(ladders);
        // On the plate's centre line, moved out to just inside its outer edge.
        const glm::vec2 p = glm::mix(from, to, t) + outward * (0.5f - kEdgeInset);
        ClimbPath path;
        // The 2D y is the world's z. Deck 1 has its foot at height 0.
        path.StartPosition = {p.x, foot, p.y};
        path.TempPositions.push_back({p.x, top, p.y});
        paths.push_back(path);
    }
}

}  // namespace

std::vector<ClimbPath> ClimbPaths::Feet(const Footprint& a, int deck) {
    std::vector<ClimbPath> paths;
    AddSide(paths, {a.x0, a.z0 - 0.5f}, {a.x1, a.z0 - 0.5f}, {0, -1}, deck);
    AddSide(paths, {a.x1 + 0.5f, a.z0}, {a.x1 + 0.5f, a.z1}, {1, 0}, deck);
    AddSide(paths, {a.x1, a.z1 + 0.5f}, {a.x0, a.z1 + 0.5f}, {0, 1}, deck);
    AddSide(paths, {a.x0 - 0.5f, a.z1}, {a.x0 - 0.5f, a.z0}, {-1, 0}, deck);
    return paths;
}

void ClimbPaths::Build(LevelData& level, const std::vector<Footprint>& deckAreas) {
    level.ClimbPaths.clear();
    for (size_t k = 0; k < deckAreas.size(); ++k) {
        for (ClimbPath& path : Feet(deckAreas[k], static_cast<int>(k) + 1)) level.ClimbPaths.push_back(std::move(path));
    }
    level.RecalculateClimbPaths();
}

}  // namespace levelgen
