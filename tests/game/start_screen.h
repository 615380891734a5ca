// For the tests that play the real scenes: the start screen's button, pressed once the site is
// ready, as a player does when the cover has lifted.
#pragma once

#include <optional>

#include <glm/glm.hpp>

#include "engine/platform/platform.h"
#include "engine/ui/ui_screen_rect.h"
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

// Where a finger taps the start button (pixels from the top-left), once it takes touches: the
// cover has lifted and nothing lies over it.
inline std::optional<glm::vec2> StartButtonTapPoint() {
    if (!GameManager::HasInstance() || GameManager::CurrentState() != GameStates::MainMenu) return std::nullopt;
    if (!UIManager::HasInstance() || !engine::Platform::Current()) return std::nullopt;
    const UiPanelMainMenu* menu = UIManager::Instance()->Panel<UiPanelMainMenu>();
    const engine::Button* button = menu ? menu->startButton.Get() : nullptr;
    const std::optional<engine::UiRect> rect = button ? engine::ScreenRectOf(button->gameObject()) : std::nullopt;
    if (!rect || !button->IsInteractable() || !button->IsUnder(rect->Center())) return std::nullopt;
    return glm::vec2(rect->Center().x, static_cast<float>(engine::Platform::Current()->ScreenHeight()) - rect->Center().y);
}
