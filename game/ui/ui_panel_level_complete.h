// The panel of a completed level: a tap continues to the next level, once per appearance.
#pragma once

#include "engine/core/ref.h"
#include "game/ui/score_updater.h"
#include "game/ui/ui_panel_base.h"

class UiPanelLevelComplete : public UiPanelBase {
public:
    bool isTapToContinueClicked = false;
    // The level's gains, counted up from zero as the panel appears.
    engine::Ref<ScoreUpdater> gains;

    void OnAppearStart() override;
    void OnTapToContinueClick();
};
