// The HUD's elements, its bright style, and its refresh on balance changes and when shown.
#include "game/ui/ui_hud.h"

#include <algorithm>
#include <optional>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/economy/pello_string_extensions.h"
#include "game/flow/game_manager.h"
#include "game/flow/save_data.h"
#include "game/ui/ui_game_sprites.h"
#include "game/ui/ui_level_progress.h"
#include "game/ui/ui_level_updater.h"

namespace {

// Builds the top bar in code and then keeps it current along three paths: the currency counter is
// given the money label to write to, the level label is rewritten when the bar is enabled or a
// game starts, and LateUpdate refits both pills to their text. Awake sets the order: the money
// pill must exist before BuildCounter, which hangs its parts on it. The constants stack downwards
// from the top edge: money from 70 to 200, level from 225 to 317, progress from 333 to 367.
constexpr float kMoneyTop = 70.0f;
constexpr float kMoneyHeight = 130.0f;
constexpr float kLevelTop = 225.0f;
constexpr float kLevelHeight = 92.0f;
// The level's share placed, under the level label.
constexpr float kProgressGap = 16.0f;
constexpr float kProgressWidth = 360.0f;
constexpr float kProgressHeight = 34.0f;
// Room either side of the text inside a pill, in units of the pill's height.
constexpr float kPadding = 0.45f;

const engine::Color kPillColor{0.06f, 0.09f, 0.22f, 0.42f};
const engine::Color kPillShadow{0.0f, 0.0f, 0.0f, 0.22f};
const engine::Color kOutline{0.08f, 0.08f, 0.22f, 0.85f};
const engine::Color kTextShadow{0.0f, 0.0f, 0.0f, 0.35f};
const engine::Color kProgressFill{0.35f, 0.9f, 0.42f, 1.0f};

// The child is stretched over its parent, so shadow, background and label follow when Fit changes
// a pill's width. The rect is added before T, so T finds it on the object.
template <class T>
T* Child(engine::GameObject& parent, const char* name) {
    auto* go = engine::GameObject::Create(name, &parent.transform());
    go->AddComponent<engine::RectTransform>()->Stretch();
    return go->AddComponent<T>();
}

engine::Image* RoundedImage(engine::GameObject& parent, const char* name, float radius, const engine::Color& color) {
    auto* image = Child<engine::Image>(parent, name);
    image->type = engine::Image::Type::RoundedRect;
    image->radius = radius;
    image->color = color;
    return image;
}

}  // namespace

std::string UiHud::MoneyText(double amount) {
    return "<sprite=" + std::to_string(UiGameSprites::kCoin) + ">" + PelloStringExtensions::AbbrivateNum(amount);
}

std::string UiHud::LevelText(int savedLevel) {
    // Counted in 64 bits: the level after the last int still has a number.
    return "Level " + std::to_string(static_cast<long long>(savedLevel) + 1);
}

void UiHud::Awake() {
    UiGameSprites::Register();
    // A canvas already on the object is kept, not doubled.
    if (!gameObject().GetComponent<engine::Canvas>()) gameObject().AddComponent<engine::Canvas>();
    const Pill money = MakePill("MoneyPill", kMoneyTop, kMoneyHeight, 76.0f);
    moneyPill_ = money.rect;
    moneyText_ = money.text;
    moneyText_->text = MoneyText(0.0);
    BuildCounter();
    const Pill level = MakePill("LevelPill", kLevelTop, kLevelHeight, 54.0f);
    levelPill_ = level.rect;
    levelText_ = level.text;
    BuildProgress();
    // A bar that never left the screen between two levels is not enabled again.
    GameManager::OnGameStarted.Subscribe(this, [this] { RefreshLevel(); });
}

void UiHud::BuildProgress() {
    auto* go = engine::GameObject::Create("LevelProgress", &transform());
    auto* rect = go->AddComponent<engine::RectTransform>();
    // The top edge lies 225 + 92 + 16 = 333 below the screen's, so moving or resizing the level
    // pill through its constants moves the bar too.
    rect->AnchorAt({0.5f, 1.0f}, {0.0f, -(kLevelTop + kLevelHeight + kProgressGap)}, {kProgressWidth, kProgressHeight});
    RoundedImage(*go, "Track", kProgressHeight * 0.5f, kPillColor)->raycastTarget = false;
    auto* fill = Child<engine::Image>(*go, "Fill");
    fill->gameObject().GetComponent<engine::RectTransform>()->Stretch(4.0f);
    fill->type = engine::Image::Type::RoundedRect;
    // The fill is inset by 4 on each side, so its radius is 4 less than the track's: 17 - 4 = 13.
    // That keeps the two round ends concentric; change both fours together.
    fill->radius = kProgressHeight * 0.5f - 4.0f;
    fill->color = kProgressFill;
    fill->raycastTarget = false;
    auto* bar = go->AddComponent<ProgressBar>();
    bar->fillImage = fill;
    bar->SetPercent(0.0f, true);
    go->AddComponent<UiLevelProgress>()->bar = bar;
    progress_ = bar;
}

void UiHud::BuildCounter() {
    // Coins land on the pill's coin, at its left end.
    auto* target = engine::GameObject::Create("CoinTarget", &moneyPill_->transform())->AddComponent<engine::RectTransform>();
    // Anchored to the pill's left edge, so the target stays by the coin however wide the pill
    // grows. With a height of 130 it is 65 square and sits 93.6 in from that edge.
    target->AnchorAt({0.0f, 0.5f}, {kMoneyHeight * 0.72f, 0.0f}, glm::vec2(kMoneyHeight * 0.5f));
    // Set after anchoring, so the 93.6 is measured to the target's centre and not to its edge.
    target->pivot = glm::vec2(0.5f);
    auto* counter = moneyPill_->gameObject().AddComponent<UiCurrency>();
    counter->animationType = UiCurrency::CurrencyAnimationType::Flow;
    counter->flyPayments = true;
    counter->useSpecialFormat = true;
    // The same sprite tag as in MoneyText, with {0} where the amount goes; keep the two alike, or
    // the label changes its look depending on which one wrote it.
    counter->specialFormat = "<sprite=" + std::to_string(UiGameSprites::kCoin) + ">{0}";
    counter->currencyText = moneyText_;
    counter->icon = &moneyPill_->transform();
    counter->currencyFlowTarget = target;
    counter->particleParent = coinFlightLayer;
    // Called once label and format are in place, so the stored balance is shown with them.
    counter->ShowStored();
    counter_ = counter;
}

void UiHud::OnEnable() { RefreshLevel(); }

void UiHud::LateUpdate() {
    // Every frame, so the pills also fit once fonts arrive after the HUD was built.
    Fit({moneyPill_, moneyText_});
    Fit({levelPill_, levelText_});
}

// Sizes inside the pill are fractions of its height or font size, so a pill of another size keeps
// the same look. Children are made from back to front: shadow, background, label.
UiHud::Pill UiHud::MakePill(const char* name, float top, float height, float fontSize) {
    auto* go = engine::GameObject::Create(name, &transform());
    auto* rect = go->AddComponent<engine::RectTransform>();
    // Anchor and pivot both sit at the top centre, so a new width spreads evenly to both sides and
    // the top edge stays where it is.
    rect->anchorMin = rect->anchorMax = {0.5f, 1.0f};
    rect->pivot = {0.5f, 1.0f};
    rect->anchoredPosition = {0.0f, -top};
    // Three heights wide is just a starting width; Fit replaces it.
    rect->sizeDelta = {height * 3.0f, height};
    // A soft shadow a little below, the translucent pill, then the label.
    auto* shadow = RoundedImage(*go, "Shadow", height * 0.5f, kPillShadow);
    shadow->softness = height * 0.25f;
    shadow->raycastTarget = false;
    // On a stretched rect this shifts the whole shadow without resizing it: 10.4 units down for
    // the 130 high money pill.
    shadow->gameObject().GetComponent<engine::RectTransform>()->anchoredPosition = {0.0f, -height * 0.08f};
    RoundedImage(*go, "Background", height * 0.5f, kPillColor);
    auto* text = Child<engine::Text>(*go, "Label");
    text->fontSize = fontSize;
    text->raycastTarget = false;
    text->outlineWidth = fontSize * 0.07f;
    text->outlineColor = kOutline;
    text->shadowColor = kTextShadow;
    text->shadowOffset = {0.0f, -fontSize * 0.08f};
    text->shadowSoftness = fontSize * 0.1f;
    return {rect, text};
}

void UiHud::RefreshLevel() {
    // Does nothing while there is no label, as when the bar is enabled before Awake has built it.
    if (!levelText_) return;
    // A bonus round has a fixed text instead of a number; otherwise saved level 4 reads "Level 5".
    levelText_->text = UiLevelUpdater::InBonusRound() ? UiLevelUpdater::kBonusText : LevelText(SaveData::CurrentLevel());
}

// Changes the width alone, as the height is its input: reading back a height it had altered would
// let the pill drift from frame to frame. For the money pill the padding is 2 * 0.45 * 130 = 117,
// so a text 300 wide gives 417.
void UiHud::Fit(const Pill& pill) {
    if (!pill.rect || !pill.text) return;
    const float height = pill.rect->sizeDelta.y;
    const float width = pill.text->PreferredSize().x + 2.0f * kPadding * height;
    // At least twice the height, so a short text still leaves a pill and not a disc: 260 for the
    // money pill, reached by any text up to 143 wide.
    pill.rect->sizeDelta.x = std::max(width, height * 2.0f);
}
