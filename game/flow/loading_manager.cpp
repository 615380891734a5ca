// Start-up settings of the app and the additive scene loads behind every level.
#include "game/flow/loading_manager.h"

#include <algorithm>
#include <cctype>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/platform/platform.h"
#include "engine/time/time.h"
#include "game/framework/pool/object_pooler.h"

namespace {

bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

engine::SceneManager& Scenes() { return engine::World::Current().Scenes(); }

}  // namespace

void LoadingManager::Awake() {
    SceneSingleton<LoadingManager>::Awake();
    // A second loading manager must not load the scenes again.
    if (Instance() != this) return;
    engine::Time::SetTargetFrameRate(30);
    engine::Input::SetMultiTouchEnabled(false);
    if (engine::Platform* platform = engine::Platform::Current()) platform->SetKeepAwake(true);
    InitializeLoading();
}

void LoadingManager::InitializeLoading() {
    HandlePermanentScenes();
    HandleInitialScene();
}

void LoadingManager::HandlePermanentScenes() {
    for (const std::string& name : permanentScenes) {
        if (!IsSceneOpen(name)) Scenes().LoadScene(name, engine::LoadSceneMode::Additive);
    }
}

void LoadingManager::HandleInitialScene() {
    currentScene = initialScene;
    if (!IsSceneOpen(initialScene)) Scenes().LoadScene(initialScene, engine::LoadSceneMode::Additive);
}

bool LoadingManager::IsSceneOpen(const std::string& name) { return Scenes().IsSceneOpen(name); }

void LoadingManager::LoadScene(const std::string& name) {
    LoadingManager* self = Instance();
    if (!self) return;
    if (!IsBlank(self->currentScene)) {
        // Copies parked under the old scene's objects would go down with it.
        ObjectPooler::CallAllPooledObjects(true);
        Scenes().UnloadScene(self->currentScene);
    }
    self->currentScene = name;
    Scenes().LoadScene(name, engine::LoadSceneMode::Additive);
}
