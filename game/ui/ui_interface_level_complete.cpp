// The completed level's screen: a gold card with the level and its stars, the level's gains
// counted up with the best score under them, and a tap anywhere continues to the next level.
#include "game/ui/ui_interface.h"
#include "game/ui/score_updater.h"
#include "game/ui/ui_level_updater.h"
#include "game/ui/ui_panel_level_complete.h"
#include "game/ui/ui_game_sprites.h"
#include "game/ui/ui_style.h"

namespace {

const engine::Color kGainsPill{0.06f, 0.09f, 0.22f, 0.6f};

}  // namespace

void UiInterface::BuildLevelCompletePanel(engine::GameObject& canvas) {
    engine::GameObject& panel = UiStyle::Filling(canvas, "LevelCompletePanel")->gameObject();
    // A tap anywhere continues; the pill shows where to.
    engine::GameObject& backdrop = Backdrop(panel, 0.5f);
    auto* tap = backdrop.AddComponent<engine::Button>();
    BuildLevelCompleteCard(backdrop);
    ScoreUpdater* gains = BuildGains(backdrop);
    engine::Button* next = PillButton(backdrop, "Continue", {0.5f, 0.5f}, {0.0f, -380.0f}, {600.0f, 170.0f}, UiStyle::kGo,
                                      UiStyle::Icons::kChevron, "CONTINUE");
    auto* logic = panel.AddComponent<UiPanelLevelComplete>();
    logic->appearStates = {GameStates::LevelCompleted};
    logic->gains = gains;
    const auto onTap = [logic = engine::Ref<UiPanelLevelComplete>(logic)] {
        if (logic) logic->OnTapToContinueClick();
    };
    tap->onClick.Subscribe(onTap);
    next->onClick.Subscribe(onTap);
}

ScoreUpdater* UiInterface::BuildGains(engine::GameObject& panel) {
    const std::string coin = "<sprite=" + std::to_string(UiGameSprites::kCoin) + ">";
    auto* pill = UiStyle::Element(panel, "Gains", {0.5f, 0.5f}, {0.0f, -40.0f}, {560.0f, 150.0f});
    UiStyle::Rounded(pill->gameObject(), 75.0f, kGainsPill, false);
    auto* number = UiStyle::CentredElement(pill->gameObject(), "Score", {0.5f, 0.5f}, {0.0f, 0.0f}, {540.0f, 130.0f});
    auto* gains = number->gameObject().AddComponent<ScoreUpdater>();
    gains->scoreText = UiStyle::Label(number->gameObject(), "", 96.0f);
    gains->prefix = coin + "+";
    gains->animate = true;
    gains->animationTime = 1.0f;
    gains->step = 20;
    gains->useScaleAnimation = true;
    gains->targetScale = 1.08f;
    auto* best = UiStyle::Element(panel, "Best", {0.5f, 0.5f}, {0.0f, -170.0f}, {560.0f, 70.0f});
    auto* trophy = UiStyle::Element(best->gameObject(), "Trophy", {0.5f, 0.5f}, {-150.0f, 0.0f}, {60.0f, 56.0f});
    UiStyle::Icon(trophy->gameObject(), UiStyle::Icons::kTrophy, UiStyle::kGold);
    auto* text = UiStyle::Element(best->gameObject(), "Text", {0.5f, 0.5f}, {60.0f, 0.0f}, {340.0f, 70.0f});
    auto* bestScore = text->gameObject().AddComponent<ScoreUpdater>();
    bestScore->isCurrentScore = false;
    bestScore->prefix = "BEST ";
    bestScore->scoreText = UiStyle::Label(text->gameObject(), "", 52.0f);
    bestScore->scoreText->horizontal = engine::HorizontalAlignment::Left;
    return gains;
}

void UiInterface::BuildLevelCompleteCard(engine::GameObject& panel) {
    auto* card = UiStyle::Element(panel, "Card", {0.5f, 0.5f}, {0.0f, 260.0f}, {840.0f, 440.0f});
    UiStyle::ShadowedCard(card->gameObject(), 70.0f, UiStyle::kRibbon)->raycastTarget = false;
    auto* level = UiStyle::Element(card->gameObject(), "Level", {0.5f, 1.0f}, {0.0f, -120.0f}, {800.0f, 90.0f});
    auto* updater = level->gameObject().AddComponent<UiLevelUpdater>();
    updater->levelText = UiStyle::Label(level->gameObject(), "", 80.0f);
    // The saved level has already moved on to the next one after a finale, but not after the
    // developer's hook; the level the scene was loaded with is right for both.
    updater->showMinusOne = true;
    updater->showLevelInPlay = true;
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

