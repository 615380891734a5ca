// The start screen over the site: its button starts the level.
#pragma once

#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "game/ui/ui_panel_base.h"

class UiPanelMainMenu : public UiPanelBase {
public:
    // The big "tap to play" button; the player bot taps where it stands.
    engine::Ref<engine::Button> startButton;

    void StartButton();
};
