// The interface tree. Each panel's content is made before its panel component, whose creation
// switches the panel off; the manager comes last so it finds every panel below it.
#include "game/ui/ui_interface.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "game/ui/ui_game_sprites.h"
#include "game/ui/ui_hud.h"
#include "game/ui/ui_level_updater.h"
#include "game/ui/ui_settings_menu.h"
#include "game/ui/ui_style.h"
#include "game/ui/ui_upgrade_row.h"

namespace {

// Font Awesome: star, chevron-right, cubes.
constexpr char32_t kStar = 0xF005;
constexpr char32_t kChevron = 0xF054;
constexpr char32_t kCubes = 0xF1B3;

const engine::Color kBackdrop{0.04f, 0.05f, 0.16f, 0.5f};
const engine::Color kRibbon{1.0f, 0.7f, 0.16f, 1.0f};
const engine::Color kGo{0.22f, 0.8f, 0.36f, 1.0f};
const engine::Color kGold{1.0f, 0.84f, 0.2f, 1.0f};
const engine::Color kCover{0.17f, 0.13f, 0.4f, 1.0f};
const engine::Color kCoverGlow{0.42f, 0.3f, 0.85f, 0.55f};
const engine::Color kCream{1.0f, 0.96f, 0.86f, 1.0f};

}  // namespace

UIManager* UiInterface::Build() {
    UiGameSprites::Register();
    auto* root = engine::GameObject::Create("Interface");
    root->AddComponent<engine::Canvas>();
    BuildInGamePanel(*root);
    BuildLevelCompletePanel(*root);
    UiLoadingBlackout* blackout = BuildBlackout(*root);
    auto* manager = root->AddComponent<UIManager>();
    manager->loadingBlackout = blackout;
    return manager;
}

void UiInterface::BuildInGamePanel(engine::GameObject& canvas) {
    engine::GameObject& panel = UiStyle::Filling(canvas, "InGamePanel")->gameObject();
    // Money and level at the top.
    engine::GameObject::Create("Hud", &panel.transform())->AddComponent<UiHud>();
    UiSettingsMenu::Build(panel);
    UiPelloUpgradePanel* upgrades = UiUpgradeRow::Build(panel);
    auto* base = panel.AddComponent<UiPanelBase>();
    base->appearStates = {GameStates::Gameplay};
    base->uiElements.emplace_back(upgrades);
}

void UiInterface::BuildLevelCompletePanel(engine::GameObject& canvas) {
    engine::GameObject& panel = UiStyle::Filling(canvas, "LevelCompletePanel")->gameObject();
    // A tap anywhere continues; the pill shows where to.
    engine::GameObject& backdrop = UiStyle::Filling(panel, "Backdrop")->gameObject();
    backdrop.AddComponent<engine::Image>()->color = kBackdrop;
    auto* tap = backdrop.AddComponent<engine::Button>();
    BuildLevelCompleteCard(backdrop);
    auto* pill = UiStyle::CentredElement(backdrop, "Continue", {0.5f, 0.5f}, {0.0f, -330.0f}, {600.0f, 160.0f});
    UiStyle::ShadowedCard(pill->gameObject(), 80.0f, kGo);
    UiStyle::Label(UiStyle::Element(pill->gameObject(), "Text", {0.5f, 0.5f}, {-30.0f, 0.0f}, {440.0f, 120.0f})->gameObject(),
                   "CONTINUE", 76.0f);
    UiStyle::Icon(UiStyle::Element(pill->gameObject(), "Arrow", {1.0f, 0.5f}, {-50.0f, 0.0f}, {56.0f, 64.0f})->gameObject(),
                  kChevron, UiStyle::kWhite);
    tap->onPointerDown.Subscribe([pill = engine::Ref<engine::Transform>(&pill->transform())] {
        if (pill) pill->SetLocalScale(glm::vec3(0.94f));
    });
    tap->onPointerUp.Subscribe([pill = engine::Ref<engine::Transform>(&pill->transform())] {
        if (pill) pill->SetLocalScale(glm::vec3(1.0f));
    });
    auto* logic = panel.AddComponent<UiPanelLevelComplete>();
    logic->appearStates = {GameStates::LevelCompleted};
    tap->onClick.Subscribe([logic = engine::Ref<UiPanelLevelComplete>(logic)] {
        if (logic) logic->OnTapToContinueClick();
    });
}

void UiInterface::BuildLevelCompleteCard(engine::GameObject& panel) {
    auto* card = UiStyle::Element(panel, "Card", {0.5f, 0.5f}, {0.0f, 120.0f}, {840.0f, 440.0f});
    UiStyle::ShadowedCard(card->gameObject(), 70.0f, kRibbon)->raycastTarget = false;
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
        UiStyle::Icon(star->gameObject(), kStar, UiStyle::kOutline)->softness = 6.0f;
        UiStyle::Icon(UiStyle::Filling(star->gameObject(), "Face", 12.0f)->gameObject(), kStar, kGold);
    }
}

UiLoadingBlackout* UiInterface::BuildBlackout(engine::GameObject& canvas) {
    engine::GameObject& cover = UiStyle::Filling(canvas, "LoadingBlackout")->gameObject();
    cover.AddComponent<engine::Image>()->color = kCover;
    auto* glow = UiStyle::Element(cover, "Glow", {0.5f, 0.5f}, {0.0f, 80.0f}, {1000.0f, 1000.0f});
    UiStyle::Rounded(glow->gameObject(), 500.0f, kCoverGlow, false)->softness = 360.0f;
    auto* title = UiStyle::CentredElement(cover, "Title", {0.5f, 0.5f}, {0.0f, 80.0f}, {900.0f, 560.0f});
    UiStyle::Icon(UiStyle::Element(title->gameObject(), "Cubes", {0.5f, 1.0f}, {0.0f, 0.0f}, {320.0f, 290.0f})->gameObject(),
                  kCubes, kGold);
    UiStyle::Label(UiStyle::Element(title->gameObject(), "Name", {0.5f, 0.0f}, {0.0f, 40.0f}, {900.0f, 200.0f})->gameObject(),
                   "VOXEL CREW", 150.0f)
        ->color = kCream;
    auto* blackout = cover.AddComponent<UiLoadingBlackout>();
    blackout->titleImage = title;
    auto* version = UiStyle::Element(cover, "Version", {0.5f, 0.0f}, {0.0f, 60.0f}, {900.0f, 60.0f});
    blackout->versionLabel = UiStyle::Label(version->gameObject(), "", 40.0f);
    auto* marker = UiStyle::Element(cover, "DevMode", {1.0f, 1.0f}, {-40.0f, -60.0f}, {180.0f, 80.0f});
    UiStyle::Rounded(marker->gameObject(), 40.0f, {0.95f, 0.2f, 0.25f, 1.0f}, false);
    UiStyle::Label(UiStyle::Filling(marker->gameObject(), "Text")->gameObject(), "DEV", 50.0f);
    blackout->devModeMarker = &marker->gameObject();
    return blackout;
}
