// The failed level's screen: a red card with the level, and a tap anywhere tries it again.
#include "game/ui/ui_interface.h"
#include "game/ui/ui_level_updater.h"
#include "game/ui/ui_panel_game_over.h"
#include "game/ui/ui_style.h"

// Builds a full-screen backdrop that is itself a button, with the card and a retry pill on top,
// and adds the logic that ties the panel to the GameOver state. Backdrop and pill run the same
// handler, so it makes no difference which of them is tapped.
void UiInterface::BuildGameOverPanel(engine::GameObject& canvas) {
    engine::GameObject& panel = UiStyle::Filling(canvas, "GameOverPanel")->gameObject();
    engine::GameObject& backdrop = Backdrop(panel, 0.55f);
    auto* tap = backdrop.AddComponent<engine::Button>();
    auto* card = UiStyle::Element(backdrop, "Card", {0.5f, 0.5f}, {0.0f, 140.0f}, {840.0f, 520.0f});
    // The card lets touches through, so a tap on it still reaches the backdrop's button.
    UiStyle::ShadowedCard(card->gameObject(), 70.0f, UiStyle::kDanger)->raycastTarget = false;
    auto* face = UiStyle::Element(card->gameObject(), "Face", {0.5f, 1.0f}, {0.0f, -40.0f}, {190.0f, 190.0f});
    UiStyle::Icon(face->gameObject(), UiStyle::Icons::kFrown, UiStyle::kWhite);
    auto* level = UiStyle::Element(card->gameObject(), "Level", {0.5f, 1.0f}, {0.0f, -250.0f}, {800.0f, 90.0f});
    level->gameObject().AddComponent<UiLevelUpdater>()->levelText = UiStyle::Label(level->gameObject(), "", 76.0f);
    UiStyle::Label(UiStyle::Element(card->gameObject(), "Failed", {0.5f, 0.0f}, {0.0f, 50.0f}, {800.0f, 140.0f})->gameObject(),
                   "LEVEL FAILED", 112.0f);
    engine::Button* retry = PillButton(backdrop, "TryAgain", {0.5f, 0.5f}, {0.0f, -330.0f}, {600.0f, 170.0f}, UiStyle::kGo,
                                       UiStyle::Icons::kRetry, "TRY AGAIN");
    auto* logic = panel.AddComponent<UiPanelGameOver>();
    logic->appearStates = {GameStates::GameOver};
    // Holds a Ref and tests it on each click, so a click after the panel is gone does nothing. One
    // handler serves both buttons, which keeps them from drifting apart.
    const auto onTap = [logic = engine::Ref<UiPanelGameOver>(logic)] {
        if (logic) logic->OnTapToContinueClick();
    };
    tap->onClick.Subscribe(onTap);
    retry->onClick.Subscribe(onTap);
}
