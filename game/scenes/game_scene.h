// "GameScene": everything of one level, rebuilt for every attempt and every new level; when a
// bonus round is owed, the bonus yard instead.
#pragma once

#include <vector>

#include "game/bonus/bonus_model_data.h"
#include "game/flow/level_manager.h"

namespace engine {
class Scene;
}

// A bonus round after every `every`-th level (0: none) with these models.
struct BonusRounds {
    int every = 0;
    std::vector<BonusModelData> models;
};

class GameScene {
public:
    // Returns the scene's level manager, for a level to be set before it starts; none for the
    // bonus yard.
    static LevelManager* Build(engine::Scene& scene, const std::vector<LevelManager::LevelAsset>& levels,
                               int repeatIndex, const BonusRounds& bonus = {});
};
