// Dropping what minions no longer reach or see: colliders and interior pieces of finished floors.
#include <algorithm>
#include <cstdint>
#include <unordered_set>

#include "game/site/building_manager.h"
#include "game/site/voxel_piece.h"

namespace {

int64_t CellKey(const glm::ivec2& c) {
    return (static_cast<int64_t>(c.x) << 32) ^ static_cast<int64_t>(static_cast<uint32_t>(c.y));
}

}  // namespace

void BuildingManager::CloseVoxelColliders(int floorId) {
    CloseCollidersOf(floorId - 5, floorId - 1);
    CloseUnSeenVoxels(floorId - 4, floorId - 1);
}

void BuildingManager::CloseLoadVoxelColliders(int lastFloor) { CloseCollidersOf(0, lastFloor); }

void BuildingManager::CloseCollidersOf(int firstFloor, int lastFloor) {
    const int floors = static_cast<int>(voxelFloors.size());
    for (int f = std::max(firstFloor, 0); f <= lastFloor && f < floors; ++f) {
        for (const auto& ref : voxelFloors[static_cast<size_t>(f)].VoxelPieces) {
            if (VoxelPiece* piece = ref.Get()) piece->CloseCollider();
        }
    }
}

// A piece with a piece of its own floor on all four sides and a floor above it cannot be seen.
// Neighbours count whether placed or not; the pieces are culled only after every floor was
// scanned, and stay in their floor's list.
void BuildingManager::CloseUnSeenVoxels(int startID, int endID) {
    const int floors = static_cast<int>(voxelFloors.size());
    std::vector<engine::Ref<VoxelPiece>> unseen;
    std::unordered_set<int64_t> cells;
    for (int f = std::max(startID, 0); f <= endID && f + 1 < floors; ++f) {
        const auto& pieces = voxelFloors[static_cast<size_t>(f)].VoxelPieces;
        cells.clear();
        for (const auto& ref : pieces) {
            if (const VoxelPiece* piece = ref.Get()) cells.insert(CellKey(piece->CoordID));
        }
        for (const auto& ref : pieces) {
            VoxelPiece* piece = ref.Get();
            if (!piece) continue;
            const glm::ivec2 c = piece->CoordID;
            if (cells.count(CellKey(c + glm::ivec2(-1, 0))) && cells.count(CellKey(c + glm::ivec2(1, 0))) &&
                cells.count(CellKey(c + glm::ivec2(0, 1))) && cells.count(CellKey(c + glm::ivec2(0, -1)))) {
                unseen.emplace_back(piece);
            }
        }
    }
    for (const auto& ref : unseen) {
        if (VoxelPiece* piece = ref.Get()) piece->Cull();
    }
}
