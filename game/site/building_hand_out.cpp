// Handing voxels out in build order, placing them, the saved share and the restore after a restart.
#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "game/feedback/haptic_manager.h"
#include "game/feedback/sound_manager.h"
#include "game/flow/save_data.h"
#include "game/flow/time_manager.h"
#include "game/flow/tutorial_hooks.h"
#include "game/framework/wait/wait.h"
#include "game/site/building_manager.h"
#include "game/site/voxel_piece.h"

// Walks the building's pieces floor by floor with a cursor, currentFloorId and currentVoxelId, and
// counts placed pieces separately in openedVoxelCount. GiveVoxel tags a piece with its floor and
// index and moves the cursor on; AddVoxel later takes such a pair, opens the piece and saves the
// share. Handing out can therefore run ahead of placing. A restart sets the cursor from the saved
// share, so pieces that were handed out but not placed are given again.
VoxelPiece* BuildingManager::GiveVoxel() {
    const int floors = static_cast<int>(voxelFloors.size());
    if (currentFloorId >= floors || !currentFloor()) return nullptr;
    // The move to the next floor waits for the request after a floor's last piece, so platforms
    // and camera react only then. After the last floor the id equals the floor count, and later
    // calls stop at the first check.
    if (currentVoxelId >= static_cast<int>(currentFloor()->VoxelPieces.size())) {
        currentVoxelId = 0;
        SetCurrentFloorId(currentFloorId + 1);
        ReframeCamera();
        if (currentFloorId >= floors) return nullptr;
    }
    const auto& pieces = currentFloor()->VoxelPieces;
    VoxelPiece* piece = currentVoxelId < static_cast<int>(pieces.size())
                            ? pieces[static_cast<size_t>(currentVoxelId)].Get()
                            : nullptr;
    if (!piece) {
        engine::Log::Error("BuildingManager: voxel piece (" + std::to_string(currentFloorId) + ", " +
                           std::to_string(currentVoxelId) + ") no longer exists");
        return nullptr;
    }
    piece->VoxelID = glm::ivec2(currentFloorId, currentVoxelId);
    ++currentVoxelId;
    HapticManager::VoxelPlaceHaptic();
    return piece;
}

void BuildingManager::AddVoxel(const glm::ivec2& id) {
    const bool knownFloor = id.x >= 0 && id.x < static_cast<int>(voxelFloors.size());
    VoxelFloor* floor = knownFloor ? &voxelFloors[static_cast<size_t>(id.x)] : nullptr;
    const bool known = floor && id.y >= 0 && id.y < static_cast<int>(floor->VoxelPieces.size());
    VoxelPiece* piece = known ? floor->VoxelPieces[static_cast<size_t>(id.y)].Get() : nullptr;
    if (!piece) {
        engine::Log::Error("BuildingManager: AddVoxel for unknown voxel (" + std::to_string(id.x) + ", " +
                           std::to_string(id.y) + ")");
        return;
    }
    // Counting a voxel twice would finish the model before every voxel is placed.
    if (piece->IsOpened) {
        engine::Log::Error("BuildingManager: voxel (" + std::to_string(id.x) + ", " + std::to_string(id.y) +
                           ") was already placed");
        return;
    }
    piece->Open();
    SoundManager::PlaySound(Sounds::Place);
    ++floor->OpenedPieces;
    ++openedVoxelCount;
    // Saved before the finish check: the last voxel stores a share of 1, which Init reads as a
    // finished model if the game closes before the end phase resets it.
    SaveRatio();
    if (openedVoxelCount == totalVoxelCount) FinishModel();
    if (!SaveData::TutorialCompleted() && !SaveData::TutorialMinionAddingCompleted()) {
        Pello::WaitSystem::Wait::JustWait(kMinionLessonDelay)->OnComplete([] { TutorialHooks::ShowMinionAdding(); });
    }
}

void BuildingManager::FinishModel() {
    engine::Log::Error("Bina bitti");
    OnBuildingFinish.Invoke();
    if (TimeManager* time = TimeManager::Instance()) time->PauseTapSpeed();
    StartRoutine(StartTapTapRoutine());
}

// The casts come before the division, as whole numbers would give 0 until the model is full. 30 of
// 120 voxels saves 0.25, which Init turns back into 30.
void BuildingManager::SaveRatio() {
    SaveData::SetCurrentModelRatio(static_cast<float>(openedVoxelCount) / static_cast<float>(totalVoxelCount));
}

void BuildingManager::CalculateRatio() {
    // SaveRatio divides by the total, which is 0 before Init and for a model without voxels.
    if (totalVoxelCount > 0) SaveRatio();
}

void BuildingManager::IncreaseOpenedVoxelCount() {
    ++openedVoxelCount;
    CalculateRatio();
}

void BuildingManager::OpenAll() {
    for (VoxelFloor& floor : voxelFloors) floor.OpenAll();
}

// Takes each full floor off the count until the rest fits. With floors of 4 and 6 pieces, a count
// of 7 gives (1, 3), and a count of 4 gives (1, 0), since a floor that is exactly full passes on
// to the next.
glm::ivec2 BuildingManager::RestorePoint(const std::vector<VoxelFloor>& floors, int count) {
    for (int f = 0; f < static_cast<int>(floors.size()); ++f) {
        const int pieces = static_cast<int>(floors[static_cast<size_t>(f)].VoxelPieces.size());
        if (count < pieces) return {f, count};
        count -= pieces;
    }
    return {static_cast<int>(floors.size()), 0};
}

void BuildingManager::Fill(int count) {
    // Nothing needs opening at 0, and a finished model goes through FillFinished instead.
    if (count == 0 || count >= totalVoxelCount) return;
    const glm::ivec2 at = RestorePoint(voxelFloors, count);
    for (int f = 0; f < at.x; ++f) voxelFloors[static_cast<size_t>(f)].OpenAll();
    if (at.x < static_cast<int>(voxelFloors.size())) {
        voxelFloors[static_cast<size_t>(at.x)].OpenMany(at.y);
        SetCurrentFloorId(at.x);
        // Pieces 0 to at.y - 1 are the opened ones, so the hand-out resumes at index at.y.
        currentVoxelId = at.y;
    }
    CloseBelowCurrentPlatformFloor();
}

// Every voxel shown, the hand-out past the last piece: nothing is left to give.
void BuildingManager::FillFinished() {
    OpenAll();
    openedVoxelCount = totalVoxelCount;
    if (voxelFloors.empty()) return;
    // The last real floor rather than one past it, so currentFloor() still finds a floor; the
    // index past its pieces is what ends the hand-out.
    SetCurrentFloorId(static_cast<int>(voxelFloors.size()) - 1);
    currentVoxelId = static_cast<int>(voxelFloors.back().VoxelPieces.size());
    CloseBelowCurrentPlatformFloor();
}

void BuildingManager::CloseBelowCurrentPlatformFloor() {
    if (currentFloorId < LevelData::kFloorsPerPlatform) return;
    // The last floor of the platform below the current one. If a platform held 10 floors, floor 23
    // would give 23 - 3 - 1 = 19; the first platform has none below it, hence the early return.
    const int last = currentFloorId - (currentFloorId % LevelData::kFloorsPerPlatform) - 1;
    CloseLoadVoxelColliders(last);
    CloseUnSeenVoxels(0, last);
}
