// The pause layer over play: the pause panel (resume, the settings entry, the developer's level
// hooks) under the pause button, which stays on top to close it again.
#include "engine/ui/canvas_group.h"
#include "game/flow/test_game_states.h"
#include "game/ui/i_phone_x_ui_handler.h"
#include "game/ui/ui_interface.h"
#include "game/ui/ui_panel_base.h"
#include "game/ui/ui_pause_button.h"
#include "game/ui/ui_pause_panel.h"
#include "game/ui/ui_style.h"

namespace {

// Builds the pause layer as one object tree and wires its buttons. BuildPauseLayer has
// BuildPausePanel make the panel and hand back its parts through UiPausePanel, then adds the pause
// button and subscribes the handlers that need both. Resume, settings and the developer buttons
// close the pause through ToggleButton only after checking isPanelActive, so a tap while the panel
// is closed does not open it. The handlers hold engine::Ref handles and test them, so one whose
// target is gone does nothing.
const engine::Color kButtonFace{1.0f, 1.0f, 1.0f, 0.92f};
const engine::Color kIconInk{0.16f, 0.18f, 0.36f, 1.0f};

// A closed pause first, then the hook: the game must not stay frozen behind the next screen.
void DeveloperButton(engine::GameObject& row, const char* name, float x, const engine::Color& color,
                     const std::string& label, UiPauseButton& pause, TestGameStates& hooks, void (TestGameStates::*hook)()) {
    engine::Button* button =
        UiInterface::PillButton(row, name, {0.5f, 0.5f}, {x, 0.0f}, {330.0f, 120.0f}, color, 0, label);
    // The hook comes in as a member pointer, so both developer buttons share this handler. The two
    // handles are tested apart: with the pause button gone, the hook still runs.
    button->onClick.Subscribe([pause = engine::Ref<UiPauseButton>(&pause), hooks = engine::Ref<TestGameStates>(&hooks), hook] {
        if (pause && pause->isPanelActive) pause->ToggleButton();
        if (hooks) (hooks.Get()->*hook)();
    });
}

UiStickController* BuildPauseIcon(engine::GameObject& button) {
    auto* icons = UiStyle::Filling(button, "Icons", 34.0f);
    auto* stick = UiStyle::Filling(icons->gameObject(), "Stick");
    UiStyle::Icon(stick->gameObject(), UiStyle::Icons::kPause, kIconInk);
    auto* cross = UiStyle::Filling(icons->gameObject(), "Cross");
    UiStyle::Icon(cross->gameObject(), UiStyle::Icons::kCross, kIconInk);
    // Starts as a closed pause looks. Stick and cross fill the same rect, so with both active one
    // would draw over the other.
    cross->gameObject().SetActive(false);
    auto* controller = icons->gameObject().AddComponent<UiStickController>();
    controller->stick = &stick->gameObject();
    controller->cross = &cross->gameObject();
    return controller;
}

}  // namespace

void UiInterface::BuildPauseLayer(engine::GameObject& canvas) {
    engine::GameObject& layer = UiStyle::Filling(canvas, "PauseLayer")->gameObject();
    // Built before the safe area, so the panel is the earlier sibling and the pause button draws
    // over it. BuildPausePanel has to fill resume, settingsEntry and developerEntries, which are
    // used below.
    UiPausePanel* panel = BuildPausePanel(layer);
    engine::GameObject& area = UiStyle::Filling(layer, "SafeArea")->gameObject();
    area.AddComponent<IPhoneXUIHandler>();
    auto* rect = UiStyle::Element(area, "PauseButton", {0.0f, 1.0f}, {110.0f, -135.0f}, {130.0f, 130.0f});
    // A centred pivot makes the press scale shrink the button toward its middle: at 0.92, 130
    // units become about 120. The corner radius of 65 is half the size, which makes the card a
    // circle, so change them together.
    rect->pivot = glm::vec2(0.5f);
    engine::GameObject& object = rect->gameObject();
    UiStyle::ShadowedCard(object, 65.0f, kButtonFace);
    auto* button = object.AddComponent<engine::Button>();
    auto* pause = object.AddComponent<UiPauseButton>();
    pause->stickController = BuildPauseIcon(object);
    button->onClick.Subscribe([pause = engine::Ref<UiPauseButton>(pause)] {
        if (pause) pause->ToggleButton();
    });
    // Press and release set fixed scales instead of multiplying the current one, so repeated
    // presses do not add up.
    button->onPointerDown.Subscribe([t = engine::Ref<engine::Transform>(&object.transform())] {
        if (t) t->SetLocalScale(glm::vec3(0.92f));
    });
    button->onPointerUp.Subscribe([t = engine::Ref<engine::Transform>(&object.transform())] {
        if (t) t->SetLocalScale(glm::vec3(1.0f));
    });
    // Resume is the pause button's toggle too, so the icon and the panel keep in step.
    panel->resume->onClick.Subscribe([pause = engine::Ref<UiPauseButton>(pause)] {
        if (pause && pause->isPanelActive) pause->ToggleButton();
    });
    // The settings open over play, so the pause closes first, as resume closes it.
    panel->settingsEntry->GetComponent<engine::Button>()->onClick.Subscribe([pause = engine::Ref<UiPauseButton>(pause)] {
        if (pause && pause->isPanelActive) pause->ToggleButton();
        UiPausePanel::OnSettingsEntry();
    });
    auto* hooks = layer.AddComponent<TestGameStates>();
    // Each pill is 330 wide and centred 175 from the middle, so the two span -340 to -10 and 10 to
    // 340, with a gap of 20.
    DeveloperButton(*panel->developerEntries, "FailLevel", -175.0f, UiStyle::kDanger, "FAIL", *pause, *hooks,
                    &TestGameStates::LevelFail);
    DeveloperButton(*panel->developerEntries, "CompleteLevel", 175.0f, UiStyle::kRibbon, "COMPLETE", *pause, *hooks,
                    &TestGameStates::LevelComplete);
    // UIManager collects this component and switches the whole layer by it, so button and panel
    // come and go together.
    layer.AddComponent<UiPanelBase>()->appearStates = {GameStates::Gameplay};
}

UiPausePanel* UiInterface::BuildPausePanel(engine::GameObject& layer) {
    engine::GameObject& root = UiStyle::Filling(layer, "PausePanel")->gameObject();
    auto* group = root.AddComponent<engine::CanvasGroup>();
    Backdrop(root, 0.6f);
    // Hung from its top edge, so a card shortened for a hidden entry keeps its title in place.
    auto* card = UiStyle::Element(root, "Card", {0.5f, 0.5f}, {0.0f, 440.0f}, {820.0f, 760.0f});
    card->pivot = {0.5f, 1.0f};
    UiStyle::ShadowedCard(card->gameObject(), 70.0f, UiStyle::kNight)->raycastTarget = false;
    engine::GameObject& face = card->gameObject();
    UiStyle::Label(UiStyle::Element(face, "Title", {0.5f, 1.0f}, {0.0f, -50.0f}, {760.0f, 150.0f})->gameObject(),
                   "PAUSED", 120.0f);
    engine::Button* resume = PillButton(face, "Resume", {0.5f, 1.0f}, {0.0f, -300.0f}, {600.0f, 170.0f}, UiStyle::kGo,
                                        UiStyle::Icons::kPlay, "RESUME");
    engine::Button* settings = PillButton(face, "Settings", {0.5f, 1.0f}, {0.0f, -510.0f}, {600.0f, 150.0f}, UiStyle::kBlue,
                                          UiStyle::Icons::kCog, "SETTINGS");
    // The card reaches from 440 down to 440 - 760 = -320, so this row at -480 lies clear below it.
    // It hangs from root, not from the card, and keeps its place when the card's height changes.
    auto* developer = UiStyle::Element(root, "Developer", {0.5f, 0.5f}, {0.0f, -480.0f}, {820.0f, 140.0f});
    auto* panel = root.AddComponent<UiPausePanel>();
    panel->pausePanelCg = group;
    panel->card = card;
    panel->resume = resume;
    panel->settingsEntry = &settings->gameObject();
    panel->developerEntries = &developer->gameObject();
    developer->gameObject().SetActive(false);
    return panel;
}
