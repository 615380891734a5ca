// Two counters read each frame: cheaper than any event, and right after a reload too.
#include "game/ui/ui_level_progress.h"

#include "game/site/building_manager.h"

void UiLevelProgress::OnEnable() {
    placed_ = total_ = -1;
    Read(true);
}

void UiLevelProgress::Update() { Read(false); }

void UiLevelProgress::Read(bool isInstant) {
    if (!bar || !BuildingManager::HasInstance()) return;
    const BuildingManager* building = BuildingManager::Instance();
    if (building->openedVoxelCount == placed_ && building->totalVoxelCount == total_) return;
    // A new site (its total changed) starts from its own share, not from the last level's.
    const bool jump = isInstant || building->totalVoxelCount != total_;
    placed_ = building->openedVoxelCount;
    total_ = building->totalVoxelCount;
    bar->SetPercent(total_ > 0 ? static_cast<float>(placed_) / static_cast<float>(total_) : 0.0f, jump);
}
