// Opening the pieces of one voxel floor, as a restore after a restart does.
#include <algorithm>

#include "game/site/level_data.h"
#include "game/site/voxel_piece.h"

void VoxelFloor::OpenAll() { OpenMany(static_cast<int>(VoxelPieces.size())); }

void VoxelFloor::OpenMany(int count) {
    const size_t n = std::min(VoxelPieces.size(), static_cast<size_t>(std::max(count, 0)));
    for (size_t i = 0; i < n; ++i) {
        if (VoxelPiece* piece = VoxelPieces[i].Get()) piece->Open();
    }
}
