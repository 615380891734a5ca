// The panel of a completed level: a tap continues to the next level, once per appearance, and
// not in its first moments, so the finale's fast taps do not skip it.
#pragma once

#include <limits>

#include "engine/core/ref.h"
#include "game/ui/score_updater.h"
#include "game/ui/ui_panel_base.h"

class UiPanelLevelComplete : public UiPanelBase {
public:
    static constexpr double kIgnoreTapsSeconds = 0.8;
    bool isTapToContinueClicked = false;
    // The level's gains, counted up from zero as the panel appears.
    engine::Ref<ScoreUpdater> gains;

    void OnAppearStart() override;
    void OnTapToContinueClick();
    void OnDisappearStart() override;

private:
    // Real time from which a tap counts; none until the panel has begun to show.
    double tapsFrom_ = std::numeric_limits<double>::infinity();
};
