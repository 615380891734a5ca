// The panel of a completed level: a tap continues to the next level, once per appearance.
#pragma once

#include "game/ui/ui_panel_base.h"

class UiPanelLevelComplete : public UiPanelBase {
public:
    bool isTapToContinueClicked = false;

    void OnAppearStart() override;
    void OnTapToContinueClick();
};
