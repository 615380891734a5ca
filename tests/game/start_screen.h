// For the tests that play the real scenes: the start screen's button, pressed once the site is
// ready, as a player does when the cover has lifted.
#pragma once

#include "game/flow/game_manager.h"
#include "game/site/building_manager.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_panel_main_menu.h"

// True when it pressed.
inline bool PressStartWhenReady() {
    if (!GameManager::HasInstance() || GameManager::CurrentState() != GameStates::MainMenu) return false;
    if (!UIManager::HasInstance()) return false;
    if (!BuildingManager::HasInstance() || !BuildingManager::Instance()->IsSetUp()) return false;
    UiPanelMainMenu* menu = UIManager::Instance()->Panel<UiPanelMainMenu>();
    if (!menu) return false;
    menu->StartButton();
    return true;
}
