// "GameScene": everything of one level, rebuilt for every attempt and every new level.
#pragma once

#include <vector>

#include "game/flow/level_manager.h"

namespace engine {
class Scene;
}

class GameScene {
public:
    // Returns the scene's level manager, for a level to be set before it starts.
    static LevelManager* Build(engine::Scene& scene, const std::vector<LevelManager::LevelAsset>& levels,
                               int repeatIndex);
};
