// The start screen over the site: its button starts the level; once the first-run lessons are
// done it also opens the upgrades as a pop-up.
#pragma once

#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "game/ui/ui_panel_base.h"
#include "game/ui/ui_pello_popup_upgrade_panel.h"

class UiPanelMainMenu : public UiPanelBase {
public:
    // The big "tap to play" button; the player bot taps where it stands.
    engine::Ref<engine::Button> startButton;
    engine::Ref<engine::Button> upgradesButton;
    engine::Ref<UiPelloPopupUpgradePanel> upgradePopup;

    void StartButton();
    // Shown closed; the upgrades entry only after the lessons, which hand out their own money.
    float Appear(float delay) override;
};
