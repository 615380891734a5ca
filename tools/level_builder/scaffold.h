// Scaffold platforms around the model: one deck per platform floor that voxels reach.
#pragma once

#include <vector>

#include "game/site/level_data.h"
#include "tools/level_builder/footprint.h"

namespace levelgen {

class Scaffold {
public:
    static constexpr float kDeckSpacing = 4.0f;
    static constexpr float kPlateLength = 2.0f;
    static constexpr float kPostSpacing = 4.0f;

    // The area deck k rings: what the voxels below it and the ones reached from it cover.
    // footprints holds one entry per voxel floor.
    static Footprint DeckArea(const std::vector<Footprint>& footprints, int deck);
    // The highest platform floor with voxels; decks 1 to this one are built.
    static int TopFloor(size_t voxelFloorCount) { return voxelFloorCount == 0 ? 0 : static_cast<int>(voxelFloorCount - 1) / 4; }
    // Plates round the area, diagonal plates on the corners, posts down to the deck below and
    // braces between the posts.
    static PlatformFloor Deck(const Footprint& area, int deck);
};

}  // namespace levelgen
