// Climb paths: on each side of every deck, ladders up from the deck (or ground) below.
#pragma once

#include <vector>

#include "game/site/level_data.h"
#include "tools/level_builder/footprint.h"

namespace levelgen {

class ClimbPaths {
public:
    // One ladder per this much side length, at least one per side.
    static constexpr float kLadderSpacing = 12.0f;

    // Authored paths (foot with its tops) to deck `deck`, which rings `area`.
    static std::vector<ClimbPath> Feet(const Footprint& area, int deck);
    // Every deck's ladders, expanded into the paths the game uses.
    static void Build(LevelData& level, const std::vector<Footprint>& deckAreas);
};

}  // namespace levelgen
