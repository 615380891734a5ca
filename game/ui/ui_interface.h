// Builds the interface of the permanent scene as an editor would author it: the canvas with its
// manager, a panel per game state, the pause layer over play and the loading blackout over all.
// Each panel has its own builder file (ui_interface_<panel>.cpp); a new panel is one more file
// and one line in Build.
#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/ui_loading_blackout.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_pause_panel.h"
#include "game/ui/ui_pello_popup_upgrade_panel.h"
#include "game/ui/score_updater.h"

class UiInterface {
public:
    UiInterface() = delete;

    static UIManager* Build();

    // A chunky pill button: a drop shadow, the colour, a gloss, a Font Awesome icon and a label,
    // pressing down a little while held. Anchored at `anchor` of `parent`, centred on `position`.
    static engine::Button* PillButton(engine::GameObject& parent, const std::string& name, glm::vec2 anchor,
                                      glm::vec2 position, glm::vec2 size, const engine::Color& color,
                                      char32_t icon, const std::string& label);
    // A full-screen dimming that takes every touch, for the panels over the site.
    static engine::GameObject& Backdrop(engine::GameObject& panel, float alpha);

private:
    static void BuildMainMenuPanel(engine::GameObject& canvas);
    static UiPelloPopupUpgradePanel* BuildUpgradePopup(engine::GameObject& parent);
    static void BuildInGamePanel(engine::GameObject& canvas);
    static void BuildPauseLayer(engine::GameObject& canvas);
    static UiPausePanel* BuildPausePanel(engine::GameObject& layer);
    static void BuildPraise(engine::GameObject& canvas);
    static void BuildGameOverPanel(engine::GameObject& canvas);
    static void BuildLevelCompletePanel(engine::GameObject& canvas);
    static void BuildLevelCompleteCard(engine::GameObject& panel);
    static ScoreUpdater* BuildGains(engine::GameObject& panel);
    static UiLoadingBlackout* BuildBlackout(engine::GameObject& canvas);
};
