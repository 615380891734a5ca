// The button's flag follows each toggle, so the icon and the panel always agree.
#include "game/ui/ui_pause_button.h"

#include "game/ui/ui_pause_panel.h"

void UiPauseButton::ToggleButton() {
    const bool wasActive = isPanelActive;
    isPanelActive = !isPanelActive;
    if (wasActive) {
        ClosePanel();
    } else {
        OpenPanel();
    }
}

void UiPauseButton::OpenPanel() {
    if (stickController) stickController->ToCross();
    if (UiPausePanel::HasInstance()) UiPausePanel::Instance()->OpenPanel();
}

void UiPauseButton::ClosePanel() {
    if (stickController) stickController->ToStick();
    if (UiPausePanel::HasInstance()) UiPausePanel::Instance()->ClosePanel();
}
