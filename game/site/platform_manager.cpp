// Platform floors shown one by one as voxel floors are reached, and taken down from the top.
#include "game/site/platform_manager.h"

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/feedback/haptic_manager.h"
#include "game/feedback/platform_debris.h"
#include "game/feedback/sound_manager.h"
#include "game/site/building_manager.h"
#include "game/site/climb_ladder.h"
#include "game/site/platform_controller.h"
#include "game/site/platform_part.h"

namespace {

// One debris effect over the whole platform, from where its pieces stand before they fly.
void PlayDebris(const PlatformController& platform) {
    std::vector<glm::vec3> positions;
    for (const auto& ref : platform.parts) {
        if (const PlatformPart* part = ref.Get()) positions.push_back(part->transform().Position());
    }
    PlatformDebris::PlayOver(positions);
}

}  // namespace

void PlatformManager::Init(const LevelData& level) {
    platforms.clear();
    const BuildingManager* building = BuildingManager::Instance();
    // Starting from the building's current floor keeps CheckPlatforms from replaying floors
    // already built, and tells OpenSavedPlatforms how many decks to show.
    currentFloorID = building ? building->CurrentFloorId() : 0;
    for (const PlatformFloor& floor : level.PlatformFloors) {
        engine::GameObject* copy = engine::Instantiate(platformFab, glm::vec3(0.0f, floor.Height, 0.0f),
                                                       glm::quat(1.0f, 0.0f, 0.0f, 0.0f), &transform());
        PlatformController* platform = copy ? copy->GetComponent<PlatformController>() : nullptr;
        if (!platform) {
            engine::Log::Error("PlatformManager: template '" + platformFab + "' gives no PlatformController");
            continue;
        }
        platforms.emplace_back(platform);
        // The mesh store is shared by the platforms of this manager. The switch is read here, once
        // per platform, so changing it later leaves existing platforms as they are.
        platform->Init(floor.Parts, mergeStandingDecks ? &deckMeshes : nullptr);
    }
    // Runs after the loop because the ladders are handed out to the finished list of platforms.
    ClimbLadder::AddTo(level, platforms);
}

PlatformController* PlatformManager::At(int index) const {
    // Callers may pass an index past either end, such as -1 or one above the top platform, and get
    // null.
    if (index < 0 || index >= static_cast<int>(platforms.size())) return nullptr;
    return platforms[static_cast<size_t>(index)].Get();
}

void PlatformManager::CheckPlatforms(int floorId) {
    // Each floor counts once: a repeated or lower number is ignored, so a platform is not flown in
    // a second time.
    if (floorId < 0 || currentFloorID >= floorId) return;
    currentFloorID = floorId;
    // Only the first voxel floor of a band brings up a platform. If kFloorsPerPlatform were 10,
    // floor 20 would open platform floor 2, at index 1, and floors 21 to 29 would open nothing.
    if (floorId % LevelData::kFloorsPerPlatform != 0) return;
    BuildingManager* building = BuildingManager::Instance();
    if (building) building->CloseVoxelColliders(floorId);
    if (PlatformController* platform = At(LevelData::PlatformFloorOf(floorId) - 1)) {
        platform->Activate();
    } else if (building && floorId < static_cast<int>(building->voxelFloors.size())) {
        // Past the top floor no platform is needed; below it one is missing from the level.
        engine::Log::Error("PlatformManager: no platform for platform floor " + std::to_string(LevelData::PlatformFloorOf(floorId)));
    }
}

void PlatformManager::OpenSavedPlatforms() {
    if (currentFloorID < LevelData::kFloorsPerPlatform) return;
    // Shows the decks already reached, without the fly-in. At ten floors per platform, a building
    // on floor 25 would get indices 0 and 1.
    for (int i = 0; i < LevelData::PlatformFloorOf(currentFloorID); ++i) {
        if (PlatformController* platform = At(i)) platform->FastActivate();
    }
}

void PlatformManager::DestroyLastPlatform() {
    if (platforms.empty()) return;
    // The reference is copied before pop_back, which destroys the element it came from.
    engine::Ref<PlatformController> last = platforms.back();
    platforms.pop_back();
    if (PlatformController* platform = last.Get()) {
        // The effect reads where the pieces stand, so it has to be played before they are thrown.
        PlayDebris(*platform);
        platform->ExplodePlatform();
    }
    // Kept so that CleanUpDestroyed can still find the pieces after the platform has left the
    // standing list.
    destroyedPlatforms.push_back(last);
    SoundManager::PlaySound(Sounds::PlatformBlow);
    HapticManager::DestroyPlatformHaptic();
}

void PlatformManager::OpenPlatform() {
    if (PlatformController* platform = At(platformId)) platform->Activate();
    // The counter moves on even when there is no platform at this index. It is separate from
    // currentFloorID, so opening platforms this way does not affect CheckPlatforms.
    ++platformId;
}

void PlatformManager::OpenAllPlatforms() {
    for (const auto& ref : platforms) {
        if (PlatformController* platform = ref.Get()) platform->FastActivate();
    }
}

void PlatformManager::Update() {
    // Waits until the last standing platform is gone; the flag then keeps later frames from
    // starting the clean-up again.
    if (!platforms.empty() || isLevelCompleted) return;
    isLevelCompleted = true;
    StartRoutine(CleanUpDestroyed());
}

engine::Routine PlatformManager::CleanUpDestroyed() {
    // The wait gives the thrown pieces 2 seconds to fall before they shrink; most top plates have
    // gone long before, after 0.2 seconds.
    co_await engine::WaitSeconds(kCleanUpDelay);
    for (const auto& ref : destroyedPlatforms) {
        if (PlatformController* platform = ref.Get()) platform->DestroyExplodedPieces();
    }
}
