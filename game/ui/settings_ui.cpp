// The settings menu: its pop-out and its three stored toggles.
#include "game/ui/settings_ui.h"

#include "engine/tween/tween_manager.h"
#include "engine/tween/tweens.h"
#include "game/feedback/haptic_manager.h"
#include "game/feedback/music_manager.h"
#include "game/feedback/sound_manager.h"
#include "game/framework/storage/prefs_store.h"

using Pello::Data::PrefsStore;

namespace {

// The cog pops the toggles in or out, and each toggle flips its stored setting and then redraws
// the pictures. The pictures are read back from the stored settings and managers, so the menu
// keeps no copy of the switches; isMenuOn only records whether it is open. Start must run first,
// since it closes the toggles and connects the buttons.
void ShowPicture(engine::GameObject* on, engine::GameObject* off, bool isOn) {
    if (on) on->SetActive(isOn);
    if (off) off->SetActive(!isOn);
}

// A missing button is skipped, so a menu may be set up without some of them.
void Listen(engine::Button* button, engine::Behaviour* owner, std::function<void()> action) {
    if (button) button->onClick.Subscribe(owner, std::move(action));
}

}  // namespace

// Haptics count as on until a choice has been saved.
bool SettingsUI::isHapticOn() { return PrefsStore::GetBool(kHapticKey, true); }
bool SettingsUI::isSoundOn() { return SoundManager::IsSoundOn(); }
bool SettingsUI::isMusicOn() { return MusicManager::IsMusicOn(); }

void SettingsUI::SetHapticOn(bool on) {
    PrefsStore::SetBool(kHapticKey, on);
    HapticManager::SetHaptic(on);
}

void SettingsUI::SetSoundOn(bool on) { SoundManager::SetSoundOn(on); }

void SettingsUI::SetMusicOn(bool on) {
    if (on) {
        MusicManager::ActivateMusic();
    } else {
        MusicManager::DeactivateMusic();
    }
}

void SettingsUI::Start() {
    // Zero scale matches isMenuOn being false. The sound and music buttons shrink even when
    // unavailable, and as they are never popped, they stay hidden.
    for (engine::Button* button : {hapticButton.Get(), soundButton.Get(), musicButton.Get()}) {
        if (button) button->transform().SetLocalScale(glm::vec3(0.0f));
    }
    // The flag is written directly instead of through SetHaptic, so loading the saved value is not
    // treated as a change.
    HapticManager::HapticsEnabled = isHapticOn();
    if (IsSoundAvailable) SoundManager::ApplySoundSetting();
    ShowPictures();
    Listen(settingsButton.Get(), this, [this] { OnSettingsButtonClick(); });
    Listen(hapticButton.Get(), this, [this] { OnHapticButtonClick(); });
    Listen(soundButton.Get(), this, [this] { OnSoundButtonClick(); });
    Listen(musicButton.Get(), this, [this] { OnMusicButtonClick(); });
}

// Opening, the haptic toggle leads; closing, it trails.
void SettingsUI::OnSettingsButtonClick() {
    // All the pops share one id, so a quick second click stops every one still running or waiting.
    // Otherwise an old pop and a new one would pull the same scale in opposite directions.
    if (engine::TweenManager::Exists()) engine::TweenManager::Current().Kill(kTweenId);
    isMenuOn = !isMenuOn;
    const float from = isMenuOn ? 0.0f : 1.0f, to = isMenuOn ? 1.0f : 0.0f;
    // With sound available, haptics wait 0 s and the others 0.1 s on opening; on closing, haptics
    // wait 0.1 s and the others 0 s.
    const float hapticDelay = !isMenuOn && IsSoundAvailable ? kStagger : 0.0f;
    const float otherDelay = isMenuOn ? kStagger : 0.0f;
    Pop(hapticButton.Get(), from, to, isMenuOn, hapticDelay);
    if (IsSoundAvailable) Pop(soundButton.Get(), from, to, isMenuOn, otherDelay);
    if (IsMusicAvailable) Pop(musicButton.Get(), from, to, isMenuOn, otherDelay);
}

void SettingsUI::Pop(engine::Button* button, float from, float to, bool opening, float delay) {
    if (!button) return;
    // The scale jumps to its starting end before the delay begins, so a click in the middle of a
    // pop restarts from fully open or fully closed, not from the size shown.
    button->transform().SetLocalScale(glm::vec3(from));
    // Unscaled time lets the menu open and close even while game time is stopped.
    engine::Tweens::Scale(&button->transform(), to, kPopTime)
        .SetEase(opening ? engine::Ease::OutBack : engine::Ease::InBack)
        .SetDelay(delay)
        .SetUnscaled()
        .SetId(kTweenId);
}

void SettingsUI::OnHapticButtonClick() {
    SetHapticOn(!isHapticOn());
    ShowPictures();
}

void SettingsUI::OnSoundButtonClick() {
    SetSoundOn(!isSoundOn());
    ShowPictures();
}

void SettingsUI::OnMusicButtonClick() {
    SetMusicOn(!isMusicOn());
    ShowPictures();
}

void SettingsUI::ShowPictures() {
    ShowPicture(hapticOn.Get(), hapticOff.Get(), isHapticOn());
    if (IsSoundAvailable) ShowPicture(soundOn.Get(), soundOff.Get(), isSoundOn());
    if (IsMusicAvailable) ShowPicture(musicOn.Get(), musicOff.Get(), isMusicOn());
}
