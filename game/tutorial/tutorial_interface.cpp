// The overlay tree. Nothing on it takes touches: the lesson's taps go to the buttons and the game below.
#include "game/tutorial/tutorial_interface.h"

#include "engine/ui/canvas.h"
#include "game/tutorial/tutorial_hand_bounce.h"
#include "game/tutorial/tutorial_spotlight.h"
#include "game/tutorial/ui_common_text.h"
#include "game/ui/ui_style.h"

namespace {

// Font Awesome: hand-pointer.
constexpr char32_t kHand = 0xF25A;
// Assembles the tutorial overlay in code: one canvas holding the spotlight, the hand and the hint
// text, with the manager added to the canvas object itself. Build creates the parts first and then
// hands the manager its references, while WireButtons looks up the two upgrade buttons the lessons
// need. The hint text is not passed to the manager, because the two talk through TutorialHooks.
// The spotlight and the hand are left inactive until a lesson shows them.
const engine::Color kShade{0.02f, 0.03f, 0.1f, 0.62f};
const engine::Color kRing{1.0f, 0.84f, 0.2f, 1.0f};
const engine::Color kHandFill{1.0f, 0.97f, 0.9f, 1.0f};
const engine::Color kHandLine{0.1f, 0.1f, 0.24f, 1.0f};
const engine::Color kRipple{1.0f, 1.0f, 1.0f, 0.55f};
constexpr glm::vec2 kHandSize{300.0f, 300.0f};
// The fingertip of the glyph, as a share of its square.
constexpr glm::vec2 kFingertip{0.37f, 0.98f};
// Pointing down from above, so the hand never leaves the screen over the bottom row.
constexpr float kHandTurn = 180.0f;
// Position, size and corner radius are fractions, so the skin keeps matching the glyph if
// kHandSize changes.
struct SkinPiece {
    glm::vec2 at, size;
    float radius;
};
// Shares of the glyph's square: the index finger, the fist and the thumb.
constexpr SkinPiece kSkin[] = {{{0.29f, 0.4f}, {0.19f, 0.54f}, 0.09f},
                               {{0.16f, 0.09f}, {0.69f, 0.46f}, 0.12f},
                               {{0.1f, 0.25f}, {0.2f, 0.25f}, 0.1f}};

}  // namespace

TutorialManager* TutorialInterface::Build(UiPelloUpgradePanel* upgradePanel) {
    auto* root = engine::GameObject::Create("TutorialCanvas");
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->sortOrder = kSortOrder;
    TutorialSpotlight* spotlight = BuildSpotlight(*root);
    // The spotlight needs the canvas to turn screen pixels into canvas units, and the manager
    // reads the same reference when it places the hand.
    spotlight->canvas = canvas;
    engine::RectTransform* hand = BuildHand(*root);
    BuildCommonText(*root);
    auto* manager = root->AddComponent<TutorialManager>();
    // The manager's own Awake code only subscribes to events and resets a flag, so these
    // references can be filled after the component is added.
    manager->visual = hand;
    manager->spotlight = spotlight;
    if (upgradePanel) WireButtons(*manager, *upgradePanel);
    return manager;
}

TutorialSpotlight* TutorialInterface::BuildSpotlight(engine::GameObject& canvas) {
    engine::GameObject& dim = UiStyle::Filling(canvas, "Spotlight")->gameObject();
    auto* spotlight = dim.AddComponent<TutorialSpotlight>();
    spotlight->group = dim.AddComponent<engine::CanvasGroup>();
    // Starts transparent, so the first Show fades in from nothing.
    spotlight->group->alpha = 0.0f;
    spotlight->group->blocksRaycasts = false;
    for (size_t i = 0; i < spotlight->shades.size(); ++i) {
        // Position and size stay zero here, because TutorialSpotlight computes them at each
        // layout. The index decides which side a shade covers.
        auto* shade = UiStyle::Element(dim, "Shade", {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
        auto* image = shade->gameObject().AddComponent<engine::Image>();
        image->color = kShade;
        image->raycastTarget = false;
        spotlight->shades[i] = shade;
    }
    for (size_t i = 0; i < spotlight->ring.size(); ++i) {
        auto* edge = UiStyle::Element(dim, "Ring", {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
        // A radius of half the ring's width gives each bar round ends.
        UiStyle::Rounded(edge->gameObject(), TutorialSpotlight::kRingWidth * 0.5f, kRing, false);
        spotlight->ring[i] = edge;
    }
    dim.SetActive(false);
    return spotlight;
}

engine::RectTransform* TutorialInterface::BuildHand(engine::GameObject& canvas) {
    auto* hand = UiStyle::Element(canvas, "Hand", {0.0f, 0.0f}, {0.0f, 0.0f}, kHandSize);
    // With the pivot on the fingertip, placing, turning and scaling the hand all leave the
    // fingertip on the target.
    hand->pivot = kFingertip;
    // The fingertip sits at 0.98 of a 300 unit square, so after the half turn about 294 units of
    // the hand lie above the target and 6 below it.
    hand->transform().SetLocalEulerAngles({0.0f, 0.0f, kHandTurn});
    engine::GameObject& object = hand->gameObject();
    auto* ripple = UiStyle::Element(object, "Ripple", kFingertip, {0.0f, 0.0f}, {140.0f, 140.0f});
    // Centred on its anchor at the fingertip. The corner radius of 70 is half of the 140 unit
    // side, which makes the square a circle.
    ripple->pivot = glm::vec2(0.5f);
    engine::Image* rippleImage = UiStyle::Rounded(ripple->gameObject(), 70.0f, kRipple, false);
    rippleImage->softness = 10.0f;
    // The glyph is a child of its own so that the bounce can slide it while the ripple stays on
    // the target. Under the half turn, the bounce's downward offset moves it up the screen.
    auto* glyph = UiStyle::Element(object, "Glyph", {0.0f, 0.0f}, {0.0f, 0.0f}, kHandSize);
    engine::GameObject& shape = glyph->gameObject();
    UiStyle::Icon(UiStyle::Filling(shape, "Shadow", -12.0f)->gameObject(), kHand, UiStyle::kDropShadow)->softness = 14.0f;
    // The glyph is an outline: the skin behind it, a finger and a palm, makes it a solid hand.
    for (const auto& [at, size, radius] : kSkin) {
        // The index finger, for example, starts at 87 by 120 units and measures 57 by 162, with a
        // corner radius of 27.
        auto* piece = UiStyle::Element(shape, "Skin", {0.0f, 0.0f}, at * kHandSize, size * kHandSize);
        UiStyle::Rounded(piece->gameObject(), radius * kHandSize.x, kHandFill, false);
    }
    UiStyle::Icon(UiStyle::Filling(shape, "Line")->gameObject(), kHand, kHandLine);
    auto* bounce = object.AddComponent<TutorialHandBounce>();
    // The bounce's glyphRest keeps its default of zero, which matches the position the glyph was
    // created at. Moving the glyph means setting glyphRest too.
    bounce->glyph = glyph;
    bounce->ripple = ripple;
    bounce->rippleImage = rippleImage;
    object.SetActive(false);
    return hand;
}

void TutorialInterface::BuildCommonText(engine::GameObject& canvas) {
    auto* holder = UiStyle::CentredElement(canvas, "CommonText", {0.5f, 0.5f}, {0.0f, 330.0f}, {1000.0f, 220.0f});
    engine::Text* label = UiStyle::Label(holder->gameObject(), "", 120.0f);
    label->outlineWidth = 14.0f;
    auto* text = holder->gameObject().AddComponent<UICommonText>();
    text->commonText = label;
    // The scaled and hidden object is the holder itself, which also carries the UICommonText
    // component.
    text->visual = &holder->transform();
}

// Sorts the panel's buttons by upgrade type and ignores the other types. If a type occurs twice,
// the later button wins. A type that is not found leaves its references unset, and the manager
// tests for that before use.
void TutorialInterface::WireButtons(TutorialManager& manager, UiPelloUpgradePanel& panel) {
    manager.pelloUpgradePanel = &panel;
    for (const auto& button : panel.upgradeButtons) {
        if (!button) continue;
        if (button->upgradeType == PelloUpgrade::UpgradeType::Minion) {
            manager.minionUpgradeButton = button;
            manager.minionButtonAnimation = button->buttonAnimation;
            manager.minionButtonPoint = &button->gameObject();
        } else if (button->upgradeType == PelloUpgrade::UpgradeType::Merge) {
            manager.mergeUpgradeButton = button;
            manager.mergeButtonAnimation = button->buttonAnimation;
            manager.mergeButtonPoint = &button->gameObject();
        }
    }
}
