// The panel of play: the HUD, the upgrade row and the pause button.
#pragma once

#include "game/ui/ui_panel_base.h"

class UiPanelInGame : public UiPanelBase {
public:
    // A lesson's text left open from before closes at once.
    void OnAppearStart() override;
};
