// How the app boots the game: register the scenes once, then load the loading scene.
#pragma once

#include "game/scenes/game_content.h"

namespace engine {
class SceneManager;
}

class GameScenes {
public:
    // Registers "LoadingScene", "PermanentScene" and "GameScene" in that order. A logo scene
    // registered before them puts the loading scene right after it in the build order.
    static void Register(engine::SceneManager& scenes, GameContent content);
    // Asks for the loading scene, whose manager brings in the rest; it opens next frame.
    static void Boot(engine::SceneManager& scenes);
};
