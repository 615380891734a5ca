// The loading manager, told to bring in the permanent scene and then the first game scene.
#include "game/scenes/loading_scene.h"

#include "engine/core/game_object.h"
#include "game/flow/game_manager.h"
#include "game/flow/loading_manager.h"
#include "game/scenes/permanent_scene.h"

void LoadingScene::Build(engine::Scene&) {
    auto* loading = engine::GameObject::Create("LoadingManager")->AddComponent<LoadingManager>();
    loading->permanentScenes = {PermanentScene::kName};
    loading->initialScene = GameManager::kGameScene;
}
