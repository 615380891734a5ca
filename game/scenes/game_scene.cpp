// The level's managers; the game manager comes last so the others exist when it sets the site up.
#include "game/scenes/game_scene.h"

#include "engine/core/game_object.h"
#include "game/flow/game_manager.h"

void GameScene::Build(engine::Scene&, const std::vector<LevelManager::LevelAsset>& levels, int repeatIndex) {
    auto* levelManager = engine::GameObject::Create("LevelManager")->AddComponent<LevelManager>();
    levelManager->allLevels = levels;
    levelManager->repeatIndex = repeatIndex;
    engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
}
