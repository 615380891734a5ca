// "GameScene": everything of one level, rebuilt for every attempt and every new level.
#pragma once

#include <vector>

#include "game/flow/level_manager.h"

namespace engine {
class Scene;
}

class GameScene {
public:
    static void Build(engine::Scene& scene, const std::vector<LevelManager::LevelAsset>& levels, int repeatIndex);
};
