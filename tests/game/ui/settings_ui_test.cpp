// The settings menu on the real game screen: the cog pops the toggles out, each tap flips and
// stores its setting, and a new session starts from what was stored.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/audio/audio_mixer.h"
#include "game/feedback/haptic_manager.h"
#include "game/flow/save_data.h"
#include "game/framework/storage/prefs_store.h"
#include "game/tutorial/screen_rect.h"
#include "game/ui/settings_ui.h"
#include "tests/game/tutorial/tutorial_session.h"

namespace {

// Plays the settings menu by scripted taps on a full game session, with a mixer owned by the
// fixture so that the volume can be read back. Start opens a session, waits for play and finds the
// menu, and Tap turns a button's place on screen into a touch. The mixer and the stored keys
// outlive a session, which lets a test call Start twice and see what the second run picks up from
// the store.
class SettingsMenu : public TutorialSession {
protected:
    void SetUp() override {
        TutorialSession::SetUp();
        engine::AudioMixer::SetCurrent(&mixer);
    }
    void TearDown() override {
        // The base class ends the session first, while the mixer is still the current one. The
        // haptics flag is static, so it is put back on for the tests that follow.
        TutorialSession::TearDown();
        engine::AudioMixer::SetCurrent(nullptr);
        HapticManager::HapticsEnabled = true;
    }
    void Start() {
        StartSession();
        ASSERT_TRUE(UntilPlay());
        // Past the loading cover's fade.
        RealSeconds(3.0f);
        // Looked up again on every Start, because the menu found in an earlier session went away
        // with its runtime.
        settings = engine::FindObjectOfType<SettingsUI>();
        ASSERT_NE(settings, nullptr);
    }
    // Taps an interface element where it shows now.
    void Tap(const engine::Button* button) {
        ASSERT_NE(button, nullptr);
        const std::optional<engine::UiRect> rect = ScreenRect::Of(button->gameObject());
        ASSERT_TRUE(rect.has_value()) << button->gameObject().Name() << " is not shown";
        // The rectangle measures y from the bottom and touches measure it from the top, so y is
        // flipped: a centre at 200 on the 1920 pixel screen is tapped at 1720.
        TapAt({rect->Center().x, static_cast<float>(platform.ScreenHeight()) - rect->Center().y});
    }
    static float Size(const engine::Button* button) { return button->transform().LocalScale().x; }

    SettingsUI* settings = nullptr;
    engine::AudioMixer mixer;
};

}  // namespace

TEST_F(SettingsMenu, TogglesStoreTheirKeysAndTheNextSessionStartsFromThem) {
    // With the tutorial done no lesson freezes the game, so the time scale checked below can be 1.
    SaveData::SetTutorialCompleted(true);
    ASSERT_NO_FATAL_FAILURE(Start());
    EXPECT_EQ(mixer.MasterVolume(), 1.0f);
    EXPECT_EQ(Size(settings->hapticButton.Get()), 0.0f);
    EXPECT_TRUE(settings->soundOn->ActiveSelf());
    ASSERT_NO_FATAL_FAILURE(Tap(settings->settingsButton.Get()));
    RealSeconds(0.5f);
    EXPECT_EQ(Size(settings->musicButton.Get()), 1.0f);
    ASSERT_NO_FATAL_FAILURE(Tap(settings->hapticButton.Get()));
    ASSERT_NO_FATAL_FAILURE(Tap(settings->soundButton.Get()));
    ASSERT_NO_FATAL_FAILURE(Tap(settings->musicButton.Get()));
    // The fallback is true, so a key that was never written reads as on and fails here.
    for (const char* key : {"IsHapticOn", "IsSoundOn", "ISMUSICON"}) {
        EXPECT_FALSE(Pello::Data::PrefsStore::GetBool(key, true)) << key;
    }
    EXPECT_FALSE(settings->soundOn->ActiveSelf());
    EXPECT_TRUE(settings->soundOff->ActiveSelf());
    EXPECT_EQ(mixer.MasterVolume(), 0.0f);
    EXPECT_FALSE(HapticManager::HapticsEnabled);
    // The toggles' taps are the menu's, never a speed-up.
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);

    // A new session starts silent and still, as the switches were left.
    mixer.SetMasterVolume(1.0f);
    // The flag and the mixer both outlive the session, so they are switched on by hand: if they
    // are off after Start, that came from the stored keys.
    HapticManager::HapticsEnabled = true;
    ASSERT_NO_FATAL_FAILURE(Start());
    EXPECT_EQ(mixer.MasterVolume(), 0.0f);
    EXPECT_FALSE(HapticManager::HapticsEnabled);
    EXPECT_TRUE(settings->musicOff->ActiveSelf());
    EXPECT_TRUE(settings->hapticOff->ActiveSelf());
    ASSERT_NO_FATAL_FAILURE(Tap(settings->settingsButton.Get()));
    RealSeconds(0.5f);
    ASSERT_NO_FATAL_FAILURE(Tap(settings->soundButton.Get()));
    // The fallback is now false, so only a stored true passes.
    EXPECT_TRUE(Pello::Data::PrefsStore::GetBool("IsSoundOn", false));
    EXPECT_EQ(mixer.MasterVolume(), 1.0f);
}

TEST_F(SettingsMenu, TwoQuickPressesLeaveTheMenuClosedShrinkingFromFullSize) {
    SaveData::SetTutorialCompleted(true);
    ASSERT_NO_FATAL_FAILURE(Start());
    // The handler is called directly because a scripted tap takes two frames, while this case
    // needs the second press one frame after the first.
    settings->OnSettingsButtonClick();
    Frame(1);
    settings->OnSettingsButtonClick();
    EXPECT_FALSE(settings->isMenuOn);
    // One frame into opening the button would still be partly grown, yet the second press must
    // find it at 1 and shrink it from there.
    EXPECT_EQ(Size(settings->soundButton.Get()), 1.0f);
    RealSeconds(0.5f);
    for (const engine::Button* button : {settings->hapticButton.Get(), settings->soundButton.Get(), settings->musicButton.Get()}) {
        EXPECT_EQ(Size(button), 0.0f);
    }
}
