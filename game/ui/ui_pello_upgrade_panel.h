// The row of upgrade buttons during play, shown and hidden as a whole by the building.
#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "game/site/building_manager.h"
#include "game/ui/ui_element.h"
#include "game/ui/ui_pello_upgrade_button.h"
#include "game/ui/ui_pello_upgrade_button_animation.h"

class UiPelloUpgradePanel : public UiElement {
public:
    // (isEnable, isInstant): every live panel fades in or out. The building raises it, so it is
    // declared there.
    static inline engine::Event<bool, bool>& SetUpgradePanelStatus = BuildingManager::SetUpgradePanelStatus;

    std::vector<engine::Ref<UiPelloUpgradeButton>> upgradeButtons;
    std::vector<engine::Ref<UiPelloUpgradeButtonAnimation>> upgradeButtonAnimations;
    engine::Ref<engine::CanvasGroup> cg;

    void Awake() override;
    void OnDestroy() override;

    void Appear(bool isInstant, float duration) override;
    void SetStatus(bool isEnable, bool isInstant);
    void SetEnable(bool isInstant);
    void SetDisable(bool isInstant);
    void Initialize();
    // Every button refreshes, then every press animation re-reads its button (for the lessons,
    // which lock and unlock buttons from code).
    void RefreshButtons();

private:
    engine::Tween fade_;
};
