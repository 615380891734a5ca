// The small settings menu on the game screen: a cog that pops three toggles out, haptics, sound
// and music, each showing an on or off picture and kept in the preference store.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "game/ui/ui_element.h"

class SettingsUI : public UiElement {
public:
    // Haptics are stored here; sound and music by their managers, under "IsSoundOn" and "ISMUSICON".
    static constexpr const char* kHapticKey = "IsHapticOn";
    static constexpr const char* kTweenId = "SettingsPop";
    static constexpr float kPopTime = 0.25f;
    static constexpr float kStagger = 0.1f;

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
    // Stores the switch and sets the haptic manager's.
    static void SetHapticOn(bool on);
    static bool isSoundOn();
    // The sound manager stores it and sets the master volume to 1 or 0.
    static void SetSoundOn(bool on);
    static bool isMusicOn();
    // The music manager stores it and starts or stops the tune.
    static void SetMusicOn(bool on);

    void OnSettingsButtonClick();
    void OnHapticButtonClick();
    void OnSoundButtonClick();
    void OnMusicButtonClick();

    // Shrinks the toggles, applies the stored haptics and sound, shows the pictures, listens to the buttons.
    void Start() override;

private:
    void Pop(engine::Button* button, float from, float to, bool opening, float delay);
    void ShowPictures();
};
