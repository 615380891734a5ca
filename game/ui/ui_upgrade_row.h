// Builds the upgrade panel: four coloured cards along the bottom of the reference canvas.
#pragma once

#include "engine/core/game_object.h"
#include "game/ui/ui_pello_upgrade_panel.h"

class UiUpgradeRow {
public:
    UiUpgradeRow() = delete;

    static constexpr float kButtonWidth = 236.0f;
    static constexpr float kButtonHeight = 330.0f;
    static constexpr float kGap = 20.0f;
    static constexpr float kBottom = 64.0f;

    // Under `parent`, which fills the canvas.
    static UiPelloUpgradePanel* Build(engine::GameObject& parent);

private:
    static UiPelloUpgradeButton* BuildButton(engine::GameObject& row, PelloUpgrade::UpgradeType type, int index,
                                             UiPelloUpgradePanel& panel);
    static void BuildFace(engine::GameObject& button, PelloUpgrade::UpgradeType type, UiPelloUpgradeButton& logic);
    static void BuildLockFace(engine::GameObject& button, UiPelloUpgradeButton& logic);
    static void BuildReminder(engine::GameObject& button, UiPelloUpgradeButton& logic);
};
