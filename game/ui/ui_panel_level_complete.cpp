// Continuing reloads the game scene under the blackout; later taps while it closes do nothing.
#include "game/ui/ui_panel_level_complete.h"

#include "game/feedback/haptic_manager.h"
#include "game/feedback/sound_manager.h"
#include "game/flow/game_manager.h"

void UiPanelLevelComplete::OnAppearStart() { isTapToContinueClicked = false; }

void UiPanelLevelComplete::OnTapToContinueClick() {
    if (isTapToContinueClicked) return;
    HapticManager::ButtonHaptic();
    SoundManager::PlaySound(Sounds::ButtonClick);
    isTapToContinueClicked = true;
    GameManager::NextLevel();
}
