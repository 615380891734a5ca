// Screen-shape flags at creation, the saved developer switch and the remote-config start.
#include "game/flow/settings_manager.h"

#include "engine/platform/platform.h"
#include "game/flow/remote_config_manager.h"
#include "game/framework/storage/prefs_store.h"

using Pello::Data::PrefsStore;

// Registers the manager and derives the screen flags in Awake, then loads the remote values in
// Start. Remote reads made before Start has run therefore get their defaults.
void SettingsManager::Awake() {
    SceneSingleton<SettingsManager>::Awake();
    if (const engine::Platform* platform = engine::Platform::Current()) {
        SetScreenFlags(platform->ScreenWidth(), platform->ScreenHeight());
    }
}

void SettingsManager::Start() { RemoteConfigManager::Initialize(); }

void SettingsManager::SetScreenFlags(int width, int height) {
    // The cast keeps the fraction: 1024 by 768 gives 1.33 and sets IsIpad, 2436 by 1125 gives 2.17
    // and sets IsIPhoneX, 1920 by 1080 gives 1.78 and sets neither.
    const float ratio = static_cast<float>(height) / static_cast<float>(width);
    IsIpad = ratio < 1.5f;
    IsIPhoneX = ratio > 2.0f;
}

bool SettingsManager::DevMode() {
    const SettingsManager* self = Instance();
    // A saved switch wins over the devMode field, which is only the default.
    return PrefsStore::GetBool(kDevModeKey, self ? self->devMode : false);
}

void SettingsManager::SetDevMode(bool on) { PrefsStore::SetBool(kDevModeKey, on); }

// Saves the field as it stands; it does not flip the switch.
void SettingsManager::ChangeDevMode() { SetDevMode(devMode); }

std::string SettingsManager::VersionText() {
    const SettingsManager* self = Instance();
    return self ? self->versionText : std::string();
}

const RemoteSettings* SettingsManager::RemoteSettings() {
    const SettingsManager* self = Instance();
    return self ? &self->remoteSettings : nullptr;
}
