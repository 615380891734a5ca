// The menu's look: dark glassy discs like the top bar's pills, white icons, off struck through in red.
#include "game/ui/ui_settings_menu.h"

#include "game/ui/ui_style.h"

namespace {

// Font Awesome: cog, mobile, volume-up, music.
constexpr char32_t kCog = 0xF013;
constexpr char32_t kHaptic = 0xF10B;
constexpr char32_t kSound = 0xF028;
constexpr char32_t kMusic = 0xF001;
const engine::Color kDisc{0.06f, 0.09f, 0.22f, 0.55f};
const engine::Color kOffDisc{0.3f, 0.32f, 0.38f, 0.7f};
const engine::Color kStrike{0.95f, 0.25f, 0.3f, 1.0f};

}  // namespace

// The column hangs from the panel's top-right corner and is 4 * 130 + 3 * 24 = 592 units high: the
// cog and three toggles with a gap between neighbours. Each toggle's button and two faces are
// handed to the SettingsUI fields; both faces are still active on return, so choosing one is left
// to that component.
SettingsUI* UiSettingsMenu::Build(engine::GameObject& panel) {
    engine::GameObject& root = UiStyle::Element(panel, "Settings", {1.0f, 1.0f}, {-kMargin, -kMargin},
                                                {kSize, 4.0f * kSize + 3.0f * kGap})
                                   ->gameObject();
    auto* settings = root.AddComponent<SettingsUI>();
    settings->settingsButton = RoundButton(root, "SettingsButton", 0.0f);
    UiStyle::Icon(UiStyle::Filling(settings->settingsButton->gameObject(), "Cog", 26.0f)->gameObject(), kCog,
                  UiStyle::kWhite);
    const Toggle haptic = BuildToggle(root, "HapticButton", 1, kHaptic);
    const Toggle sound = BuildToggle(root, "SoundButton", 2, kSound);
    const Toggle music = BuildToggle(root, "MusicButton", 3, kMusic);
    settings->hapticButton = haptic.button;
    settings->hapticOn = haptic.on;
    settings->hapticOff = haptic.off;
    settings->soundButton = sound.button;
    settings->soundOn = sound.on;
    settings->soundOff = sound.off;
    settings->musicButton = music.button;
    settings->musicOn = music.on;
    settings->musicOff = music.off;
    return settings;
}

// `top` is a positive distance down from the parent's top edge, negated because y grows upward. A
// radius of half kSize turns the square into a circle. The disc takes raycasts and its shadow does
// not, so touches land on the object that carries the Button.
engine::Button* UiSettingsMenu::RoundButton(engine::GameObject& parent, const char* name, float top) {
    auto* rect = UiStyle::CentredElement(parent, name, {0.5f, 1.0f}, {0.0f, -top}, {kSize, kSize});
    engine::GameObject& object = rect->gameObject();
    auto* shadow = UiStyle::Filling(object, "Shadow");
    shadow->anchoredPosition = {0.0f, -8.0f};
    UiStyle::Rounded(shadow->gameObject(), kSize * 0.5f, UiStyle::kDropShadow, false)->softness = 8.0f;
    UiStyle::Rounded(object, kSize * 0.5f, kDisc, true);
    return object.AddComponent<engine::Button>();
}

// Slot 0 is the cog's place, so toggles count from 1: slot 2 starts 2 * (130 + 24) = 308 units
// below the top.
UiSettingsMenu::Toggle UiSettingsMenu::BuildToggle(engine::GameObject& parent, const char* name, int slot,
                                                   char32_t icon) {
    engine::Button* button = RoundButton(parent, name, static_cast<float>(slot) * (kSize + kGap));
    engine::GameObject& object = button->gameObject();
    engine::GameObject& on = UiStyle::Filling(object, "On", 30.0f)->gameObject();
    UiStyle::Icon(on, icon, UiStyle::kWhite);
    // The off face has a full disc and its own dimmed copy of the icon, so the two faces can be
    // swapped by switching whole objects.
    engine::GameObject& off = UiStyle::Filling(object, "Off")->gameObject();
    UiStyle::Rounded(off, kSize * 0.5f, kOffDisc, false);
    UiStyle::Icon(UiStyle::Filling(off, "Icon", 30.0f)->gameObject(), icon, UiStyle::kDisabled);
    // The bar is 104 by 10 with radius 5, which rounds its ends fully; the centre pivot keeps it
    // in the middle when it is turned.
    auto* strike = UiStyle::CentredElement(off, "Strike", {0.5f, 0.5f}, {0.0f, 0.0f}, {kSize * 0.8f, 10.0f});
    UiStyle::Rounded(strike->gameObject(), 5.0f, kStrike, false);
    strike->transform().SetLocalEulerAngles({0.0f, 0.0f, -45.0f});
    return {button, &on, &off};
}
