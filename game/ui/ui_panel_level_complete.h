// The panel of a completed level: a tap continues to the next level, once per appearance, and
// not in its first moments, so the finale's fast taps do not skip it. At the tap the card and its
// buttons leave quickly, so the loading cover closes over the world and not through the card.
#pragma once

#include <limits>

#include "engine/core/ref.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "game/ui/score_updater.h"
#include "game/ui/ui_panel_base.h"

class UiPanelLevelComplete : public UiPanelBase {
public:
    static constexpr double kIgnoreTapsSeconds = 0.8;
    static constexpr float kLeaveSeconds = 0.2f;
    bool isTapToContinueClicked = false;
    // The level's gains, counted up from zero as the panel appears.
    engine::Ref<ScoreUpdater> gains;
    // The card, the gains and the button together.
    engine::Ref<engine::CanvasGroup> content;

    void OnAppearStart() override;
    void OnTapToContinueClick();
    void OnDisappearStart() override;

private:
    void Leave();

    engine::Tween leave_;
    // Real time from which a tap counts; none until the panel has begun to show.
    double tapsFrom_ = std::numeric_limits<double>::infinity();
};
