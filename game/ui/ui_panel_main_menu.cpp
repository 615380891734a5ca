// Starting from the start screen.
#include "game/ui/ui_panel_main_menu.h"

#include "game/flow/game_manager.h"
#include "game/flow/save_data.h"

// Passes the start tap to GameManager, and on each showing closes the pop-up and sets the upgrades
// button before the base fade.
void UiPanelMainMenu::StartButton() { GameManager::GameStarted(); }

float UiPanelMainMenu::Appear(float delay) {
    if (upgradePopup) upgradePopup->DeactivatePanel();
    if (upgradesButton) upgradesButton->gameObject().SetActive(SaveData::TutorialCompleted());
    return UiPanelBase::Appear(delay);
}
