// Trying again reloads the game scene under the blackout; later taps while it closes do nothing.
#include "game/ui/ui_panel_game_over.h"

#include "game/flow/game_manager.h"

void UiPanelGameOver::OnAppearStart() { isTapToContinueClicked = false; }

void UiPanelGameOver::OnTapToContinueClick() {
    if (isTapToContinueClicked) return;
    isTapToContinueClicked = true;
    GameManager::ReloadLevel();
}
