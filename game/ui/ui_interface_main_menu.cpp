// The start screen: the game's name and the level over the site, a big pulsing play button and
// the upgrades entry with its pop-up.
#include "game/ui/i_phone_x_ui_handler.h"
#include "game/ui/ui_animation.h"
#include "game/ui/ui_interface.h"
#include "game/ui/ui_level_updater.h"
#include "game/ui/ui_panel_main_menu.h"
#include "game/ui/ui_style.h"

namespace {

// Lays out the start screen in two layers: the safe area holds the title and two buttons, and the
// upgrade pop-up hangs on the panel itself. The play button's click goes to the panel logic, while
// the upgrades button opens the pop-up directly. The logic component comes last and is given both
// buttons and the pop-up.
const engine::Color kTitleShade{0.04f, 0.05f, 0.16f, 0.28f};
const engine::Color kLevelPill{0.06f, 0.09f, 0.22f, 0.55f};
constexpr char32_t kArrowUp = 0xF062;

// Offsets run down from the top edge with gaps of 20: cubes from 150 to 360, name from 380 to 560,
// level from 580 to 680. The shade starts 120 above the edge and, being 800 high, also ends at
// 680.
void BuildTitle(engine::GameObject& area) {
    // A soft shade behind the title so it reads over a bright sky.
    auto* shade = UiStyle::Element(area, "Shade", {0.5f, 1.0f}, {0.0f, 120.0f}, {1400.0f, 800.0f});
    UiStyle::Rounded(shade->gameObject(), 400.0f, kTitleShade, false)->softness = 260.0f;
    auto* cubes = UiStyle::Element(area, "Cubes", {0.5f, 1.0f}, {0.0f, -150.0f}, {230.0f, 210.0f});
    UiStyle::Icon(cubes->gameObject(), UiStyle::Icons::kCubes, UiStyle::kGold);
    auto* name = UiStyle::Element(area, "Name", {0.5f, 1.0f}, {0.0f, -380.0f}, {1000.0f, 180.0f});
    UiStyle::Label(name->gameObject(), "VOXEL CREW", 150.0f)->color = UiStyle::kCream;
    auto* level = UiStyle::Element(area, "Level", {0.5f, 1.0f}, {0.0f, -580.0f}, {400.0f, 100.0f});
    UiStyle::Rounded(level->gameObject(), 50.0f, kLevelPill, false);
    auto* label = UiStyle::Filling(level->gameObject(), "Text");
    auto* updater = label->gameObject().AddComponent<UiLevelUpdater>();
    updater->levelText = UiStyle::Label(label->gameObject(), "", 60.0f);
}

}  // namespace

void UiInterface::BuildMainMenuPanel(engine::GameObject& canvas) {
    engine::GameObject& panel = UiStyle::Filling(canvas, "MainMenuPanel")->gameObject();
    engine::GameObject& area = UiStyle::Filling(panel, "SafeArea")->gameObject();
    area.AddComponent<IPhoneXUIHandler>();
    BuildTitle(area);
    // Positions are button centres above the bottom edge: play covers 255 to 465 and upgrades 545
    // to 695, so 80 units stay free between them.
    engine::Button* start = PillButton(area, "StartButton", {0.5f, 0.0f}, {0.0f, 360.0f}, {780.0f, 210.0f},
                                       UiStyle::kGo, UiStyle::Icons::kPlay, "TAP TO PLAY");
    auto* pulse = start->gameObject().AddComponent<UiAnimation>();
    pulse->targetScale = 1.06f;
    pulse->duration = 1.2f;
    engine::Button* upgrades = PillButton(area, "UpgradesButton", {0.5f, 0.0f}, {0.0f, 620.0f}, {560.0f, 150.0f},
                                          UiStyle::kBlue, kArrowUp, "UPGRADES");
    // Over the whole start screen, the tall-screen inset included.
    UiPelloPopupUpgradePanel* popup = BuildUpgradePopup(panel);
    // The Ref is tested at the click, so the button does nothing if the pop-up no longer exists.
    upgrades->onClick.Subscribe([popup = engine::Ref<UiPelloPopupUpgradePanel>(popup)] {
        if (popup) popup->ActivatePanel();
    });
    auto* logic = panel.AddComponent<UiPanelMainMenu>();
    logic->appearStates = {GameStates::MainMenu};
    logic->startButton = start;
    logic->upgradesButton = upgrades;
    logic->upgradePopup = popup;
    start->onClick.Subscribe([logic = engine::Ref<UiPanelMainMenu>(logic)] {
        if (logic) logic->StartButton();
    });
}
