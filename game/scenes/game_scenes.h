// How the app boots the game: register the scenes once, then load the loading scene.
#pragma once

#include "game/scenes/game_content.h"

namespace engine {
class SceneManager;
}

class GameScenes {
public:
    // The logo scene opens the build; the loading scene comes right after it.
    static constexpr int kLogoBuildIndex = 0;

    // Registers "LogoScene", "LoadingScene", "PermanentScene" and "GameScene" in that order.
    static void Register(engine::SceneManager& scenes, GameContent content);
    // Asks for the loading scene, whose manager brings in the rest; it opens next frame.
    static void Boot(engine::SceneManager& scenes);
    // The way the game starts: the logo, which then asks for the loading scene.
    static void BootWithLogo(engine::SceneManager& scenes);
};
