// The small settings menu on the game screen: a cog that pops three toggles out, haptics, sound
// and music, each showing an on or off picture and kept in the preference store.
#pragma once

#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "game/ui/ui_element.h"

class SettingsUI : public UiElement {
public:
    static constexpr const char* kHapticKey = "IsHapticOn";
    static constexpr const char* kSoundKey = "IsSoundOn";
    // The music manager's own key; written here until that manager is in the game.
    static constexpr const char* kMusicKey = "ISMUSICON";
    static constexpr const char* kTweenId = "SettingsPop";
    static constexpr float kPopTime = 0.25f;
    static constexpr float kStagger = 0.1f;

    // What each setting drives: the haptic switch, the master volume (1 or 0), the music. Raised
    // when the menu starts and on every toggle; the audio and haptics listen.
    static inline engine::Event<bool> OnHapticChanged;
    static inline engine::Event<bool> OnSoundChanged;
    static inline engine::Event<bool> OnMusicChanged;

    engine::Ref<engine::Button> settingsButton;
    engine::Ref<engine::Button> hapticButton;
    engine::Ref<engine::GameObject> hapticOn, hapticOff;
    bool IsSoundAvailable = true;
    engine::Ref<engine::Button> soundButton;
    engine::Ref<engine::GameObject> soundOn, soundOff;
    bool IsMusicAvailable = true;
    engine::Ref<engine::Button> musicButton;
    engine::Ref<engine::GameObject> musicOn, musicOff;
    bool isMenuOn = false;

    static bool isHapticOn();
    static void SetHapticOn(bool on);
    static bool isSoundOn();
    static void SetSoundOn(bool on);
    static bool isMusicOn();
    static void SetMusicOn(bool on);

    void OnSettingsButtonClick();
    void OnHapticButtonClick();
    void OnSoundButtonClick();
    void OnMusicButtonClick();

    // Shrinks the toggles, applies the stored settings, shows their pictures and listens to the buttons.
    void Start() override;

private:
    void Pop(engine::Button* button, float from, float to, bool opening, float delay);
    void ShowPictures();
};
