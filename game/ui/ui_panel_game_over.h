// The panel of a failed level: a tap tries the level again, once per appearance.
#pragma once

#include "game/ui/ui_panel_base.h"

class UiPanelGameOver : public UiPanelBase {
public:
    bool isTapToContinueClicked = false;

    void OnAppearStart() override;
    void OnTapToContinueClick();
};
