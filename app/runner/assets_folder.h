// Where the game's content lives: beside the binary, or in the source tree it was built from.
#pragma once

#include <filesystem>

namespace app {

// The first folder holding levels/levels.json among: $VOXEL_CREW_ASSETS, "assets" beside the
// running binary, the source tree's "assets". Empty when none does.
std::filesystem::path FindAssetsFolder();

}  // namespace app
