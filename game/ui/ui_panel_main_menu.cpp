// Starting from the start screen.
#include "game/ui/ui_panel_main_menu.h"

#include "game/flow/game_manager.h"

void UiPanelMainMenu::StartButton() { GameManager::GameStarted(); }
