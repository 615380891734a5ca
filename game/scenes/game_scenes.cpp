// Scene registration: the level list is turned into shared assets once, for every game scene.
#include "game/scenes/game_scenes.h"

#include <memory>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "game/flow/game_manager.h"
#include "game/flow/level_manager.h"
#include "game/minions/minion_templates.h"
#include "game/scenes/game_scene.h"
#include "game/scenes/loading_scene.h"
#include "game/scenes/logo_scene.h"
#include "game/scenes/permanent_scene.h"
#include "game/ui/ui_touch_markers.h"

namespace {

// Registers the game's scenes as build functions and asks for the first one to open. Register
// moves the content into those functions, so a scene that is loaded again is built from the same
// captured data. The own building sits in one OwnLevel shared by the game scene's builder and the
// completion handler. Once the handler clears its level, later game scenes fall back to the list.
// Register has to run before either boot call, as these load by name or by index.
struct OwnLevel {
    LevelManager::LevelAsset level;
    std::function<void()> built;
};

// Each game scene plays the own building until one is completed; the next scene is the list's.
void PlayOwnLevel(const std::shared_ptr<OwnLevel>& own, LevelManager* levelManager) {
    // The bonus yard gives no level manager, so the own building simply stays pending for a later
    // game scene.
    if (!own->level || !levelManager) return;
    levelManager->loadedLevel = own->level;
    engine::Log::Info("GameScenes: playing the own building " + own->level->name);
    GameManager::OnLevelComplete.Subscribe(levelManager, [own] {
        // The level is cleared before the callback runs, so a repeated completion finds nothing
        // and built is called once.
        if (!own->level) return;
        own->level.reset();
        if (own->built) own->built();
    });
}

}  // namespace

void GameScenes::Register(engine::SceneManager& scenes, GameContent content) {
    std::vector<LevelManager::LevelAsset> levels;
    levels.reserve(content.levels.levels.size());
    // Moves each level out of the content, which this function owns; nothing below reads the
    // emptied list again.
    for (LevelData& level : content.levels.levels) levels.push_back(std::make_shared<const LevelData>(std::move(level)));
    const int repeatIndex = content.levels.repeatIndex;
    BonusRounds bonus{content.levels.bonusEvery, std::move(content.bonusModels)};
    auto own = std::make_shared<OwnLevel>(OwnLevel{std::move(content.ownLevel), std::move(content.ownLevelBuilt)});

    // The order of registration is the build order. The logo must be first to match
    // kLogoBuildIndex, and the loading scene second, because the logo loads its own index plus
    // one.
    scenes.Register(LogoScene::kName, [](engine::Scene& scene) { LogoScene::Build(scene); });
    scenes.Register(LoadingScene::kName, [](engine::Scene& scene) { LoadingScene::Build(scene); });
    scenes.Register(PermanentScene::kName, [version = std::move(content.versionText), devMode = content.devMode,
                                            economy = std::move(content.economy), audio = std::move(content.audio),
                                            markers = content.touchMarkers](engine::Scene& scene) {
        PermanentScene::Build(scene, version, devMode, economy, audio);
        if (markers) UiTouchMarkers::Build(*markers);
    });
    scenes.Register(GameManager::kGameScene, [levels = std::move(levels), repeatIndex, own, bonus = std::move(bonus),
                                              minions = std::move(content.minions)](engine::Scene& scene) {
        MinionTemplates::Install(minions);
        PlayOwnLevel(own, GameScene::Build(scene, levels, repeatIndex, bonus));
    });
}

void GameScenes::Boot(engine::SceneManager& scenes) {
    scenes.LoadScene(LoadingScene::kName, engine::LoadSceneMode::Additive);
}

void GameScenes::BootWithLogo(engine::SceneManager& scenes) {
    scenes.LoadScene(kLogoBuildIndex, engine::LoadSceneMode::Single);
}
