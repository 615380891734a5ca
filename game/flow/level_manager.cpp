// Level choice with its repeat loop, and the fixed order in which the site is set up.
#include "game/flow/level_manager.h"

#include <string>

#include "engine/core/log.h"
#include "game/camera_input/camera_manager.h"
#include "game/flow/save_data.h"
#include "game/minions/minion_manager.h"
#include "game/site/brick_manager.h"
#include "game/site/building_manager.h"
#include "game/site/ground_controller.h"
#include "game/site/platform_manager.h"

int LevelManager::SelectLevel(int currentLevel, int size) const {
    if (size <= 0) return 0;
    if (currentLevel < 0) {
        engine::Log::Error("LevelManager: saved level " + std::to_string(currentLevel) + " is negative; playing level 0");
        return 0;
    }
    if (currentLevel < size) return currentLevel;
    int loopStart = repeatIndex;
    if (loopStart < 0 || loopStart >= size) {
        engine::Log::Error("LevelManager: repeatIndex " + std::to_string(repeatIndex) + " is not in 0.." +
                           std::to_string(size - 1) + "; looping from 0");
        loopStart = 0;
    }
    return loopStart + (currentLevel - size) % (size - loopStart);
}

void LevelManager::Create() {
    if (!allLevels.empty() && !loadedLevel) {
        levelIndex = SelectLevel(SaveData::CurrentLevel(), static_cast<int>(allLevels.size()));
        loadedLevel = allLevels[static_cast<size_t>(levelIndex)];
    }
    if (!loadedLevel) {
        engine::Log::Error("LevelManager: no level to play (the level list is empty)");
        return;
    }
    InitSite();
}

// In the level start's order: each step may read what the one before it set up.
void LevelManager::InitSite() {
    if (CameraManager* camera = CameraManager::Instance()) camera->SetLevelCamSettings();
    if (BrickManager* bricks = BrickManager::Instance()) bricks->Init();
    if (BuildingManager* building = BuildingManager::Instance()) building->Init();
    if (PlatformManager* platforms = PlatformManager::Instance()) platforms->Init();
    if (MinionManager* crew = MinionManager::Instance()) crew->Init();
    if (GroundController* ground = GroundController::Instance()) ground->Init(loadedLevel->GroundColor);
}

const LevelData* LevelManager::LoadedLevel() {
    const LevelManager* self = Instance();
    return self ? self->loadedLevel.get() : nullptr;
}
