// The in-game panel's hook into the lessons.
#include "game/ui/ui_panel_in_game.h"

#include "game/flow/tutorial_hooks.h"

void UiPanelInGame::OnAppearStart() { TutorialHooks::CloseText(true); }
