// The panel of play: money, level and the settings cog at the top, the upgrade row at the bottom, inside the
// tall-screen inset.
#include "game/ui/i_phone_x_ui_handler.h"
#include "game/ui/ui_hud.h"
#include "game/ui/ui_interface.h"
#include "game/ui/ui_panel_in_game.h"
#include "game/ui/ui_pause_panel.h"
#include "game/ui/ui_settings_menu.h"
#include "game/ui/ui_speed_badge.h"
#include "game/ui/ui_style.h"
#include "game/ui/ui_upgrade_row.h"

void UiInterface::BuildInGamePanel(engine::GameObject& canvas) {
    engine::GameObject& panel = UiStyle::Filling(canvas, "InGamePanel")->gameObject();
    engine::GameObject& area = UiStyle::Filling(panel, "SafeArea")->gameObject();
    area.AddComponent<IPhoneXUIHandler>();
    auto* hud = engine::GameObject::Create("Hud", &area.transform())->AddComponent<UiHud>();
    UiSpeedBadge::Build(area);
    SettingsUI* settings = UiSettingsMenu::Build(area);
    // The pause panel's settings entry opens the same toggles as the cog.
    UiPausePanel::OnSettingsEntry.Subscribe(settings, [settings = engine::Ref<SettingsUI>(settings)] {
        if (settings && !settings->isMenuOn) settings->OnSettingsButtonClick();
    });
    UiPelloUpgradePanel* upgrades = UiUpgradeRow::Build(area);
    // Over the HUD and the cards, across the whole screen, as canvas positions are.
    hud->coinFlightLayer = UiStyle::Filling(panel, "CoinFlights");
    auto* base = panel.AddComponent<UiPanelInGame>();
    base->appearStates = {GameStates::Gameplay};
    base->uiElements.emplace_back(upgrades);
}
