// The menu announces each setting at start and on every toggle; only a real change confirms by vibrating.
#include "game/ui/settings_feedback.h"

#include "engine/audio/audio_mixer.h"
#include "game/feedback/haptic_manager.h"
#include "game/feedback/music_manager.h"
#include "game/ui/settings_ui.h"

void SettingsFeedback::Connect(engine::Object* owner) {
    SettingsUI::OnHapticChanged.Subscribe(owner, [](bool on) {
        // The switch already holds the saved value when the menu starts: no pulse for that.
        if (on != HapticManager::HapticsEnabled) HapticManager::SetHaptic(on);
    });
    SettingsUI::OnSoundChanged.Subscribe(owner, [](bool on) {
        if (engine::AudioMixer* mixer = engine::AudioMixer::Current()) mixer->SetMasterVolume(on ? 1.0f : 0.0f);
    });
    SettingsUI::OnMusicChanged.Subscribe(owner, [](bool on) {
        if (on) {
            MusicManager::ActivateMusic();
        } else {
            MusicManager::DeactivateMusic();
        }
    });
}
