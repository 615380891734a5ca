// The upgrade pop-up of the start screen: a dimmed backdrop, a card with the title, the balance
// and the four upgrade cards, and under them the hint that a touch outside closes it.
#include "game/ui/ui_game_sprites.h"
#include "game/ui/ui_currency.h"
#include "game/ui/ui_interface.h"
#include "game/ui/ui_pello_popup_upgrade_panel.h"
#include "game/ui/ui_style.h"
#include "game/ui/ui_upgrade_row.h"

namespace {

constexpr float kCardWidth = 1040.0f;
constexpr float kCardHeight = 880.0f;
const engine::Color kBalancePill{0.0f, 0.0f, 0.0f, 0.28f};

void BuildBalance(engine::GameObject& card) {
    auto* pill = UiStyle::Element(card, "Balance", {0.5f, 1.0f}, {0.0f, -210.0f}, {460.0f, 100.0f});
    UiStyle::Rounded(pill->gameObject(), 50.0f, kBalancePill, false);
    engine::Text* text = UiStyle::Label(UiStyle::Filling(pill->gameObject(), "Amount")->gameObject(), "", 64.0f);
    auto* counter = pill->gameObject().AddComponent<UiCurrency>();
    counter->currencyText = text;
    counter->useSpecialFormat = true;
    counter->specialFormat = "<sprite=" + std::to_string(UiGameSprites::kCoin) + ">{0}";
    counter->icon = &pill->transform();
}

}  // namespace

UiPelloPopupUpgradePanel* UiInterface::BuildUpgradePopup(engine::GameObject& parent) {
    engine::GameObject& root = Backdrop(parent, 0.62f);
    root.SetName("UpgradePopup");
    auto* card = UiStyle::Element(root, "Card", {0.5f, 0.5f}, {0.0f, 40.0f}, {kCardWidth, kCardHeight});
    card->pivot = glm::vec2(0.5f);
    // The card takes its own touches, so only the backdrop around it closes the pop-up.
    UiStyle::ShadowedCard(card->gameObject(), 70.0f, UiStyle::kNight);
    UiStyle::Label(UiStyle::Element(card->gameObject(), "Title", {0.5f, 1.0f}, {0.0f, -40.0f}, {900.0f, 130.0f})->gameObject(),
                   "UPGRADES", 104.0f);
    BuildBalance(card->gameObject());
    auto* rowArea = UiStyle::Element(card->gameObject(), "Row", {0.5f, 0.0f}, {0.0f, 110.0f}, {kCardWidth, 420.0f});
    UiPelloUpgradePanel* panel = UiUpgradeRow::Build(rowArea->gameObject());
    auto* hint = UiStyle::Element(card->gameObject(), "Hint", {0.5f, 0.0f}, {0.0f, 45.0f}, {900.0f, 70.0f});
    UiStyle::Label(hint->gameObject(), "TAP OUTSIDE TO CLOSE", 44.0f)->color = UiStyle::kCream;
    auto* popup = root.AddComponent<UiPelloPopupUpgradePanel>();
    popup->upgradesPanel = panel;
    panel->transform().SetLocalScale(glm::vec3(0.0f));
    root.SetActive(false);
    return popup;
}
