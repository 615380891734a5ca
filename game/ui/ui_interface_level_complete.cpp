// The completed level's screen: a gold card with the level and its stars, and a tap anywhere
// continues to the next level.
#include "game/ui/ui_interface.h"
#include "game/ui/ui_level_updater.h"
#include "game/ui/ui_panel_level_complete.h"
#include "game/ui/ui_style.h"

void UiInterface::BuildLevelCompletePanel(engine::GameObject& canvas) {
    engine::GameObject& panel = UiStyle::Filling(canvas, "LevelCompletePanel")->gameObject();
    // A tap anywhere continues; the pill shows where to.
    engine::GameObject& backdrop = Backdrop(panel, 0.5f);
    auto* tap = backdrop.AddComponent<engine::Button>();
    BuildLevelCompleteCard(backdrop);
    engine::Button* next = PillButton(backdrop, "Continue", {0.5f, 0.5f}, {0.0f, -330.0f}, {600.0f, 170.0f}, UiStyle::kGo,
                                      UiStyle::Icons::kChevron, "CONTINUE");
    auto* logic = panel.AddComponent<UiPanelLevelComplete>();
    logic->appearStates = {GameStates::LevelCompleted};
    const auto onTap = [logic = engine::Ref<UiPanelLevelComplete>(logic)] {
        if (logic) logic->OnTapToContinueClick();
    };
    tap->onClick.Subscribe(onTap);
    next->onClick.Subscribe(onTap);
}

void UiInterface::BuildLevelCompleteCard(engine::GameObject& panel) {
    auto* card = UiStyle::Element(panel, "Card", {0.5f, 0.5f}, {0.0f, 120.0f}, {840.0f, 440.0f});
    UiStyle::ShadowedCard(card->gameObject(), 70.0f, UiStyle::kRibbon)->raycastTarget = false;
    auto* level = UiStyle::Element(card->gameObject(), "Level", {0.5f, 1.0f}, {0.0f, -120.0f}, {800.0f, 90.0f});
    auto* updater = level->gameObject().AddComponent<UiLevelUpdater>();
    updater->levelText = UiStyle::Label(level->gameObject(), "", 80.0f);
    // The saved level has already moved on to the next one.
    updater->showMinusOne = true;
    UiStyle::Label(UiStyle::Element(card->gameObject(), "Complete", {0.5f, 0.0f}, {0.0f, 60.0f}, {800.0f, 150.0f})->gameObject(),
                   "COMPLETE!", 132.0f);
    const float xs[] = {-170.0f, 0.0f, 170.0f};
    const float ys[] = {-10.0f, 30.0f, -10.0f};
    for (int i = 0; i < 3; ++i) {
        const float size = i == 1 ? 190.0f : 150.0f;
        auto* star = UiStyle::Element(card->gameObject(), "Star", {0.5f, 1.0f}, {xs[i], ys[i] + size * 0.5f}, {size, size});
        UiStyle::Icon(star->gameObject(), UiStyle::Icons::kStar, UiStyle::kOutline)->softness = 6.0f;
        UiStyle::Icon(UiStyle::Filling(star->gameObject(), "Face", 12.0f)->gameObject(), UiStyle::Icons::kStar, UiStyle::kGold);
    }
}

