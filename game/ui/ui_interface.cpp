// The interface tree. Each panel's content is made before its panel component, whose creation
// switches the panel off; the manager comes last so it finds every panel below it. Later
// children draw on top: the start screen, play, the praise banner, the pause layer, the two end
// screens, the cover.
#include "game/ui/ui_interface.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/ui/ui_button_animation.h"
#include "game/ui/ui_flight_templates.h"
#include "game/ui/ui_game_sprites.h"
#include "game/ui/ui_upgrade_texts.h"
#include "game/ui/ui_style.h"

namespace {

// Build assembles the whole interface under one root and returns its manager, while PillButton and
// Backdrop are the shared pieces that the panel builders are made from. Sprites and pooled effects
// are set up before the first panel, so texts and flights can refer to them. The object pool
// should be in the scene by then, because the effects are listed with it at that moment. Each call
// to Build creates a new tree.
const engine::Color kCoverGlow{0.42f, 0.3f, 0.85f, 0.55f};

// Scales the colour channels and leaves alpha alone: 0.5 by 0.82 becomes 0.41.
engine::Color Darker(const engine::Color& c, float by) { return {c.x * by, c.y * by, c.z * by, c.w}; }

}  // namespace

UIManager* UiInterface::Build() {
    UiGameSprites::Register();
    UiFlightTemplates::Install();
    auto* root = engine::GameObject::Create("Interface");
    root->AddComponent<engine::Canvas>();
    root->AddComponent<UiUpgradeTexts>();
    BuildMainMenuPanel(*root);
    BuildInGamePanel(*root);
    BuildPraise(*root);
    BuildPauseLayer(*root);
    BuildGameOverPanel(*root);
    BuildLevelCompletePanel(*root);
    UiLoadingBlackout* blackout = BuildBlackout(*root);
    auto* manager = root->AddComponent<UIManager>();
    manager->loadingBlackout = blackout;
    return manager;
}

// The root object takes the clicks and the press animation; the face below it holds lip, colour
// and gloss, while icon and label are its later siblings and so draw over them. Measures follow
// the height, so buttons of different sizes keep their proportions. Icon 0 leaves out the icon and
// an empty label leaves out the text.
engine::Button* UiInterface::PillButton(engine::GameObject& parent, const std::string& name, glm::vec2 anchor,
                                        glm::vec2 position, glm::vec2 size, const engine::Color& color,
                                        char32_t icon, const std::string& label) {
    auto* rect = UiStyle::Element(parent, name, anchor, position, size);
    // A centred pivot makes `position` the button's middle and lets the press shrink it evenly.
    rect->pivot = glm::vec2(0.5f);
    engine::GameObject& object = rect->gameObject();
    const float radius = size.y * 0.5f;
    engine::Image* face = UiStyle::ShadowedCard(object, radius, color);
    // A darker lip along the bottom and a gloss on top make it read as a chunky key.
    auto* lip = UiStyle::Element(face->gameObject(), "Lip", {0.5f, 0.0f}, {0.0f, 0.0f}, {size.x, size.y * 0.5f});
    UiStyle::Rounded(lip->gameObject(), radius, Darker(color, 0.82f), false);
    // Covers the upper nine tenths in the plain colour, so only the lowest tenth of the lip shows:
    // 21 units on a button 210 high. It must come after the lip to hide the rest of it.
    auto* top = UiStyle::Element(face->gameObject(), "Top", {0.5f, 1.0f}, {0.0f, 0.0f}, {size.x, size.y * 0.9f});
    UiStyle::Rounded(top->gameObject(), radius, color, false);
    auto* gloss = UiStyle::Element(face->gameObject(), "Gloss", {0.5f, 1.0f}, {0.0f, -size.y * 0.08f},
                                   {size.x - size.y * 0.5f, size.y * 0.34f});
    UiStyle::Rounded(gloss->gameObject(), size.y * 0.17f, UiStyle::kGloss, false);
    const float iconSize = size.y * 0.46f;
    const bool hasLabel = !label.empty();
    // Measured from the button's centre. At 780 by 210 with a label it is -390 + 115.5 = -274.5,
    // near the left end; without a label the icon sits in the middle.
    const float iconX = hasLabel ? -size.x * 0.5f + size.y * 0.55f : 0.0f;
    if (icon != 0) {
        auto* glyph = UiStyle::Element(object, "Icon", {0.5f, 0.5f}, {iconX, size.y * 0.02f}, {iconSize, iconSize});
        UiStyle::Icon(glyph->gameObject(), icon, UiStyle::kWhite);
    }
    if (hasLabel) {
        // The icon ends at 0.78 of the height from the left edge (0.55 plus half of 0.46), so
        // starting the text at 0.85 clears it. At 780 by 210 the text starts at 178.5 and is 538.5
        // wide, leaving 63 free on the right.
        const float left = icon != 0 ? size.y * 0.85f : size.y * 0.3f;
        const float width = size.x - left - size.y * 0.3f;
        auto* text = UiStyle::Element(object, "Label", {0.0f, 0.5f}, {left, size.y * 0.02f}, {width, size.y * 0.8f});
        UiStyle::Label(text->gameObject(), label, size.y * 0.42f);
    }
    auto* button = object.AddComponent<engine::Button>();
    auto* press = object.AddComponent<UiButtonAnimation>();
    press->button = button;
    press->image = face;
    press->animationType = UiButtonAnimation::AnimationType::Scale;
    press->targetScale = 0.93f;
    return button;
}

// Returns the dimmed object so that a caller can put a tap button on it and hang content below it,
// as the game over panel does.
engine::GameObject& UiInterface::Backdrop(engine::GameObject& panel, float alpha) {
    engine::GameObject& backdrop = UiStyle::Filling(panel, "Backdrop")->gameObject();
    backdrop.AddComponent<engine::Image>()->color = {0.04f, 0.05f, 0.16f, alpha};
    return backdrop;
}

UiLoadingBlackout* UiInterface::BuildBlackout(engine::GameObject& canvas) {
    engine::GameObject& cover = UiStyle::Filling(canvas, "LoadingBlackout")->gameObject();
    cover.AddComponent<engine::Image>()->color = UiStyle::kNight;
    auto* glow = UiStyle::Element(cover, "Glow", {0.5f, 0.5f}, {0.0f, 80.0f}, {1000.0f, 1000.0f});
    // A radius of half the side makes the square a disc, and the wide softness melts it into the
    // night colour.
    UiStyle::Rounded(glow->gameObject(), 500.0f, kCoverGlow, false)->softness = 360.0f;
    // Icon and name share one parent, so the blackout component can handle the title as a single
    // rect.
    auto* title = UiStyle::CentredElement(cover, "Title", {0.5f, 0.5f}, {0.0f, 80.0f}, {900.0f, 560.0f});
    UiStyle::Icon(UiStyle::Element(title->gameObject(), "Cubes", {0.5f, 1.0f}, {0.0f, 0.0f}, {320.0f, 290.0f})->gameObject(),
                  UiStyle::Icons::kCubes, UiStyle::kGold);
    UiStyle::Label(UiStyle::Element(title->gameObject(), "Name", {0.5f, 0.0f}, {0.0f, 40.0f}, {900.0f, 200.0f})->gameObject(),
                   "VOXEL CREW", 150.0f)
        ->color = UiStyle::kCream;
    auto* blackout = cover.AddComponent<UiLoadingBlackout>();
    blackout->titleImage = title;
    auto* version = UiStyle::Element(cover, "Version", {0.5f, 0.0f}, {0.0f, 60.0f}, {900.0f, 60.0f});
    blackout->versionLabel = UiStyle::Label(version->gameObject(), "", 40.0f);
    auto* marker = UiStyle::Element(cover, "DevMode", {1.0f, 1.0f}, {-40.0f, -60.0f}, {180.0f, 80.0f});
    UiStyle::Rounded(marker->gameObject(), 40.0f, UiStyle::kDanger, false);
    UiStyle::Label(UiStyle::Filling(marker->gameObject(), "Text")->gameObject(), "DEV", 50.0f);
    // Handed over as an object, so the red pill and its text can be switched together.
    blackout->devModeMarker = &marker->gameObject();
    return blackout;
}
