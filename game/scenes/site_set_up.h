// The level start's fixed order: each part of the site gets the level in play from here.
#pragma once

#include "game/flow/level_manager.h"

class SiteSetUp {
public:
    // Camera, fog, brick pile, building, platforms, crew, ground, dressing: each step may read what the one
    // before it set up. A part missing from the scene is skipped.
    static void Run(const LevelManager::LevelAsset& level);
};
