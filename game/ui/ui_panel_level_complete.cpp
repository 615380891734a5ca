// Continuing reloads the game scene under the blackout; later taps while it closes do nothing.
#include "game/ui/ui_panel_level_complete.h"

#include "engine/time/time.h"
#include "game/feedback/haptic_manager.h"
#include "game/flow/game_manager.h"

void UiPanelLevelComplete::OnAppearStart() {
    isTapToContinueClicked = false;
    tapsFrom_ = engine::Time::UnscaledElapsed() + kIgnoreTapsSeconds;
    if (gains) gains->CountUp();
}

void UiPanelLevelComplete::OnDisappearStart() {
    UiPanelBase::OnDisappearStart();
    tapsFrom_ = std::numeric_limits<double>::infinity();
}

void UiPanelLevelComplete::OnTapToContinueClick() {
    if (isTapToContinueClicked || engine::Time::UnscaledElapsed() < tapsFrom_) return;
    HapticManager::ButtonHaptic();
    isTapToContinueClicked = true;
    GameManager::NextLevel();
}
