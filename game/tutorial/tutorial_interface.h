// Builds the tutorial's overlay as an editor would author it: a canvas over the interface with
// the dim, the hand and the hint text, and the manager wired to the upgrade buttons.
#pragma once

#include "game/tutorial/tutorial_manager.h"
#include "game/ui/ui_pello_upgrade_panel.h"

class TutorialInterface {
public:
    TutorialInterface() = delete;

    // Above the game's interface, below nothing.
    static constexpr int kSortOrder = 10;

    // The panel may be null (a scene without the upgrade row): the lessons then point nowhere.
    static TutorialManager* Build(UiPelloUpgradePanel* upgradePanel);

private:
    static TutorialSpotlight* BuildSpotlight(engine::GameObject& canvas);
    static engine::RectTransform* BuildHand(engine::GameObject& canvas);
    static void BuildCommonText(engine::GameObject& canvas);
    static void WireButtons(TutorialManager& manager, UiPelloUpgradePanel& panel);
};
