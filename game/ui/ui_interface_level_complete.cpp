// The completed level's screen: a gold card with the level and its stars at the top, the level's
// gains counted up with the best score and the continue button at the bottom, and between them the
// finished building, which the level-end camera frames there. A tap anywhere continues.
#include "engine/ui/canvas_group.h"
#include "game/camera_input/camera_manager.h"
#include "game/ui/ui_interface.h"
#include "game/ui/score_updater.h"
#include "game/ui/ui_level_updater.h"
#include "game/ui/ui_panel_level_complete.h"
#include "game/ui/ui_game_sprites.h"
#include "game/ui/ui_style.h"

namespace {

const engine::Color kGainsPill{0.06f, 0.09f, 0.22f, 0.6f};
// Light, so the building reads through it.
constexpr float kBackdropAlpha = 0.22f;
// The card's top edge below the screen's, and its size; the stars stand on its top edge.
constexpr float kCardTop = 210.0f;
constexpr glm::vec2 kCardSize{780.0f, 320.0f};
// Centre heights above the screen's bottom edge.
constexpr float kGainsY = 395.0f;
constexpr float kBestY = 287.0f;
constexpr float kContinueY = 150.0f;

static_assert(kCardTop + kCardSize.y <= CameraManager::kCompleteTopUnits, "the building is framed below the card");
static_assert(kGainsY + 65.0f <= CameraManager::kCompleteBottomUnits, "the building is framed above the gains");

}  // namespace

void UiInterface::BuildLevelCompletePanel(engine::GameObject& canvas) {
    engine::GameObject& panel = UiStyle::Filling(canvas, "LevelCompletePanel")->gameObject();
    // A tap anywhere continues; the pill shows where to.
    engine::GameObject& backdrop = Backdrop(panel, kBackdropAlpha);
    auto* tap = backdrop.AddComponent<engine::Button>();
    // What leaves the screen at the tap, before the cover comes.
    engine::GameObject& content = UiStyle::Filling(backdrop, "Content")->gameObject();
    auto* contentGroup = content.AddComponent<engine::CanvasGroup>();
    contentGroup->blocksRaycasts = false;
    BuildLevelCompleteCard(content);
    ScoreUpdater* gains = BuildGains(content);
    engine::Button* next = PillButton(content, "Continue", {0.5f, 0.0f}, {0.0f, kContinueY}, {560.0f, 150.0f}, UiStyle::kGo,
                                      UiStyle::Icons::kChevron, "CONTINUE");
    auto* logic = panel.AddComponent<UiPanelLevelComplete>();
    logic->appearStates = {GameStates::LevelCompleted};
    logic->gains = gains;
    logic->content = contentGroup;
    const auto onTap = [logic = engine::Ref<UiPanelLevelComplete>(logic)] {
        if (logic) logic->OnTapToContinueClick();
    };
    tap->onClick.Subscribe(onTap);
    next->onClick.Subscribe(onTap);
}

ScoreUpdater* UiInterface::BuildGains(engine::GameObject& panel) {
    const std::string coin = "<sprite=" + std::to_string(UiGameSprites::kCoin) + ">";
    auto* pill = UiStyle::CentredElement(panel, "Gains", {0.5f, 0.0f}, {0.0f, kGainsY - 65.0f}, {560.0f, 130.0f});
    UiStyle::Rounded(pill->gameObject(), 65.0f, kGainsPill, false);
    auto* number = UiStyle::CentredElement(pill->gameObject(), "Score", {0.5f, 0.5f}, {0.0f, 0.0f}, {540.0f, 116.0f});
    auto* gains = number->gameObject().AddComponent<ScoreUpdater>();
    gains->scoreText = UiStyle::Label(number->gameObject(), "", 88.0f);
    gains->prefix = coin + "+";
    gains->animate = true;
    gains->animationTime = 1.0f;
    gains->step = 20;
    gains->useScaleAnimation = true;
    gains->targetScale = 1.08f;
    auto* best = UiStyle::Element(panel, "Best", {0.5f, 0.0f}, {0.0f, kBestY - 32.0f}, {560.0f, 64.0f});
    auto* trophy = UiStyle::Element(best->gameObject(), "Trophy", {0.5f, 0.5f}, {-150.0f, 0.0f}, {56.0f, 52.0f});
    UiStyle::Icon(trophy->gameObject(), UiStyle::Icons::kTrophy, UiStyle::kGold);
    auto* text = UiStyle::Element(best->gameObject(), "Text", {0.5f, 0.5f}, {60.0f, 0.0f}, {340.0f, 64.0f});
    auto* bestScore = text->gameObject().AddComponent<ScoreUpdater>();
    bestScore->isCurrentScore = false;
    bestScore->prefix = "BEST ";
    bestScore->scoreText = UiStyle::Label(text->gameObject(), "", 48.0f);
    bestScore->scoreText->horizontal = engine::HorizontalAlignment::Left;
    return gains;
}

void UiInterface::BuildLevelCompleteCard(engine::GameObject& panel) {
    auto* card = UiStyle::Element(panel, "Card", {0.5f, 1.0f}, {0.0f, -kCardTop}, kCardSize);
    UiStyle::ShadowedCard(card->gameObject(), 60.0f, UiStyle::kRibbon)->raycastTarget = false;
    auto* level = UiStyle::Element(card->gameObject(), "Level", {0.5f, 1.0f}, {0.0f, -92.0f}, {740.0f, 72.0f});
    auto* updater = level->gameObject().AddComponent<UiLevelUpdater>();
    updater->levelText = UiStyle::Label(level->gameObject(), "", 64.0f);
    // The saved level has already moved on to the next one after a finale, but not after the
    // developer's hook; the level the scene was loaded with is right for both.
    updater->showMinusOne = true;
    updater->showLevelInPlay = true;
    UiStyle::Label(UiStyle::Element(card->gameObject(), "Complete", {0.5f, 0.0f}, {0.0f, 34.0f}, {740.0f, 126.0f})->gameObject(),
                   "COMPLETE!", 112.0f);
    const float xs[] = {-150.0f, 0.0f, 150.0f};
    const float ys[] = {-10.0f, 22.0f, -10.0f};
    for (int i = 0; i < 3; ++i) {
        const float size = i == 1 ? 160.0f : 124.0f;
        auto* star = UiStyle::Element(card->gameObject(), "Star", {0.5f, 1.0f}, {xs[i], ys[i] + size * 0.5f}, {size, size});
        UiStyle::Icon(star->gameObject(), UiStyle::Icons::kStar, UiStyle::kOutline)->softness = 6.0f;
        UiStyle::Icon(UiStyle::Filling(star->gameObject(), "Face", 10.0f)->gameObject(), UiStyle::Icons::kStar, UiStyle::kGold);
    }
}
