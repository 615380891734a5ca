// Builds the interface of the permanent scene as an editor would author it: the canvas with its
// manager, the in-game and level-complete panels, and the loading blackout over them.
#pragma once

#include "engine/core/game_object.h"
#include "game/ui/ui_loading_blackout.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_panel_level_complete.h"

class UiInterface {
public:
    UiInterface() = delete;

    static UIManager* Build();

private:
    static void BuildInGamePanel(engine::GameObject& canvas);
    static void BuildLevelCompletePanel(engine::GameObject& canvas);
    static void BuildLevelCompleteCard(engine::GameObject& panel);
    static UiLoadingBlackout* BuildBlackout(engine::GameObject& canvas);
};
