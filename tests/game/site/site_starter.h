// The level start's Init calls for the site, and the crew when asked, made from a scene's last object.
#pragma once

#include <memory>

#include "engine/core/behaviour.h"
#include "game/flow/level_manager.h"
#include "game/minions/minion_manager.h"
#include "game/site/brick_manager.h"
#include "game/site/building_manager.h"
#include "game/site/ground_controller.h"
#include "game/site/platform_manager.h"

// Sets the site up in the level start's order once every object of the scene exists. The level
// is handed to the level manager only now, so the game manager's own start finds none to set up.
struct SiteStarter : engine::Behaviour {
    std::shared_ptr<LevelData> level;
    bool crew = false;
    void Awake() override {
        LevelManager::Instance()->loadedLevel = level;
        BrickManager::Instance()->Init(*level);
        BuildingManager::Instance()->Init(*level);
        PlatformManager::Instance()->Init(*level);
        if (crew) MinionManager::Instance()->Init(level);
        GroundController::Instance()->Init(level->GroundColor);
    }
};
