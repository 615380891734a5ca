// The upgrade cards: a card colour per upgrade, its icon, name, level and price, a lock face, the
// reminder badge at the corner, and a press that shrinks the card.
#include "game/ui/ui_upgrade_row.h"

#include <string>

#include "engine/ui/canvas_group.h"
#include "game/ui/ui_game_sprites.h"
#include "game/ui/ui_pello_upgrade_reminder_indicator.h"
#include "game/ui/ui_style.h"

namespace {

using Type = PelloUpgrade::UpgradeType;

// What sets one upgrade's card apart. The title also begins the button object's name and is made
// into a std::string, so it must not be null.
struct Look {
    const char* title;
    char32_t icon;
    engine::Color card;
};

// Font Awesome: money, bolt, user-plus, users.
Look LookOf(Type type) {
    switch (type) {
        case Type::Income: return {"INCOME", 0xF0D6, {0.26f, 0.78f, 0.35f, 1.0f}};
        case Type::Speed: return {"SPEED", 0xF0E7, {1.0f, 0.62f, 0.11f, 1.0f}};
        case Type::Minion: return {"MINION", 0xF234, {0.2f, 0.62f, 0.98f, 1.0f}};
        case Type::Merge: return {"MERGE", 0xF0C0, {0.7f, 0.38f, 0.95f, 1.0f}};
    }
    // Reached only by a value outside the four cases; it gives an empty title, no icon and the
    // grey card.
    return {"", 0, UiStyle::kDisabled};
}

engine::Color Darker(const engine::Color& c, float by) { return {c.x * by, c.y * by, c.z * by, c.w}; }

constexpr char32_t kLock = 0xF023;
constexpr char32_t kArrowUp = 0xF062;
const engine::Color kGreyIcon{0.88f, 0.9f, 0.93f, 0.9f};
const engine::Color kBadge{1.0f, 0.23f, 0.27f, 1.0f};

}  // namespace

// The row is exactly as wide as its cards: the last starts at 3 * (kButtonWidth + kGap) and ends
// at 4 * kButtonWidth + 3 * kGap. A card added to `types` needs both the width and the loop count
// changed.
UiPelloUpgradePanel* UiUpgradeRow::Build(engine::GameObject& parent) {
    const float width = 4.0f * kButtonWidth + 3.0f * kGap;
    auto* row = UiStyle::Element(parent, "UpgradePanel", {0.5f, 0.0f}, {0.0f, kBottom}, {width, kButtonHeight});
    engine::GameObject& object = row->gameObject();
    auto* group = object.AddComponent<engine::CanvasGroup>();
    auto* panel = object.AddComponent<UiPelloUpgradePanel>();
    panel->cg = group;
    const Type types[] = {Type::Income, Type::Speed, Type::Minion, Type::Merge};
    // BuildButton adds the card's animation to the panel itself, while the button is added here,
    // so both lists keep the order of `types`.
    for (int i = 0; i < 4; ++i) panel->upgradeButtons.emplace_back(BuildButton(object, types[i], i, *panel));
    return panel;
}

UiPelloUpgradeButton* UiUpgradeRow::BuildButton(engine::GameObject& row, Type type, int index,
                                                UiPelloUpgradePanel& panel) {
    const Look look = LookOf(type);
    const float x = static_cast<float>(index) * (kButtonWidth + kGap);
    // Placed from the row's bottom-left corner but pivoting about its centre, so the press shrinks
    // the card toward its middle.
    auto* rect = UiStyle::CentredElement(row, std::string(look.title) + "Button", {0.0f, 0.0f}, {x, 0.0f},
                                  {kButtonWidth, kButtonHeight});
    engine::GameObject& object = rect->gameObject();
    engine::Image* card = UiStyle::ShadowedCard(object, 46.0f, look.card);
    auto* gloss = UiStyle::Element(card->gameObject(), "Gloss", {0.5f, 1.0f}, {0.0f, -10.0f}, {kButtonWidth - 24.0f, 120.0f});
    UiStyle::Rounded(gloss->gameObject(), 40.0f, UiStyle::kGloss, false);

    auto* logic = object.AddComponent<UiPelloUpgradeButton>();
    logic->upgradeType = type;
    logic->button = object.AddComponent<engine::Button>();
    // The order sets the layers: the lock face is created after the card and the face so that it
    // covers them, and the reminder comes last to stay on top.
    BuildFace(object, type, *logic);
    BuildLockFace(object, *logic);
    BuildReminder(object, *logic);

    auto* animation = object.AddComponent<UiPelloUpgradeButtonAnimation>();
    animation->button = logic->button;
    animation->image = card;
    // These sprite fields hold colours here: the states differ by tinting the one card image.
    animation->normalSprite = look.card;
    animation->pressedSprite = Darker(look.card, 0.85f);
    animation->disableSprite = UiStyle::kDisabled;
    animation->animationType = UiPelloUpgradeButtonAnimation::AnimationType::Scale;
    animation->targetScale = 0.92f;
    logic->buttonAnimation = animation;
    panel.upgradeButtonAnimations.emplace_back(animation);
    return logic;
}

// Builds what an unlocked card shows and hands the parts to the button logic. Level and price
// start empty, with the format and the coin tags passed along for filling them in.
void UiUpgradeRow::BuildFace(engine::GameObject& button, Type type, UiPelloUpgradeButton& logic) {
    const Look look = LookOf(type);
    engine::GameObject& face = UiStyle::Filling(button, "Visual")->gameObject();
    // Placed by their bottom edges, from the price pill up to the name.
    const auto row = [&face](const char* name, float bottom, glm::vec2 size) {
        return &UiStyle::Element(face, name, {0.5f, 0.0f}, {0.0f, bottom}, size)->gameObject();
    };
    // The title is 56 high and starts 74 below the card's top, which leaves 18 above it. Below it
    // the icon spans 150 to 234, the level 100 to 142 and the pill 16 to 92, with 8 between
    // neighbours.
    UiStyle::Label(*row("Title", kButtonHeight - 74.0f, {kButtonWidth - 20.0f, 56.0f}), look.title, 40.0f);
    logic.icon = UiStyle::Icon(*row("Icon", 150.0f, {110.0f, 84.0f}), look.icon, UiStyle::kWhite);
    logic.defaultIconSprite = UiStyle::kWhite;
    logic.grayScaleIconSprite = kGreyIcon;
    logic.levelText = UiStyle::Label(*row("Level", 100.0f, {kButtonWidth, 42.0f}), "", 32.0f);
    logic.levelTextFormat = "LV {0}";
    engine::GameObject& pill = *row("PricePill", 16.0f, {kButtonWidth - 36.0f, 76.0f});
    UiStyle::Rounded(pill, 38.0f, UiStyle::kInset, false);
    logic.priceText = UiStyle::Label(UiStyle::Filling(pill, "Price")->gameObject(), "", 44.0f);
    logic.currencyOnIcon = "<sprite=" + std::to_string(UiGameSprites::kCoin) + ">";
    logic.currencyOffIcon = "<sprite=" + std::to_string(UiGameSprites::kCoinOff) + ">";
    logic.visual = &face;
}

// An opaque cover with the card's own corner radius of 46. It takes no raycasts, so touches still
// reach the card beneath, and it starts hidden.
void UiUpgradeRow::BuildLockFace(engine::GameObject& button, UiPelloUpgradeButton& logic) {
    engine::GameObject& lock = UiStyle::Filling(button, "Locked")->gameObject();
    UiStyle::Rounded(lock, 46.0f, UiStyle::kDisabled, false);
    UiStyle::Icon(UiStyle::Element(lock, "Lock", {0.5f, 0.5f}, {0.0f, 10.0f}, {100.0f, 110.0f})->gameObject(), kLock,
                  UiStyle::kWhite);
    lock.SetActive(false);
    logic.unlockImage = &lock;
}

void UiUpgradeRow::BuildReminder(engine::GameObject& button, UiPelloUpgradeButton& logic) {
    // Hanging over the card's corner, clear of the name.
    auto* badge = UiStyle::CentredElement(button, "Reminder", {1.0f, 1.0f}, {26.0f, 26.0f}, {78.0f, 78.0f});
    engine::GameObject& object = badge->gameObject();
    // The badge's centre lies 39 - 26 = 13 units in from the card's corner on both axes. The dark
    // disc has radius 39, and the red one, inset by 5, has radius 34, which leaves a rim of 5.
    UiStyle::Rounded(object, 39.0f, UiStyle::kOutline, false)->softness = 4.0f;
    UiStyle::Rounded(UiStyle::Filling(object, "Disc", 5.0f)->gameObject(), 34.0f, kBadge, false);
    UiStyle::Icon(UiStyle::Filling(object, "Arrow", 20.0f)->gameObject(), kArrowUp, UiStyle::kWhite);
    auto* reminder = object.AddComponent<UiPelloUpgradeReminderIndicator>();
    // The indicator turns the object it sits on, so the whole badge wobbles about its centre.
    // Hiding that object also runs the indicator's OnDisable, which ends the loop.
    reminder->reminderIndicator = &object.transform();
    object.SetActive(false);
    logic.UpgradeReminderSc = reminder;
}
