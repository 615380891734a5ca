// Game-wide settings that are not progress: version text, developer mode, screen shape, remote values.
#pragma once

#include <string>

#include "game/flow/game_settings.h"
#include "game/flow/remote_settings.h"
#include "game/flow/scene_singleton.h"

class SettingsManager : public SceneSingleton<SettingsManager> {
public:
    static constexpr const char* kDevModeKey = "PelloDevMode";

    // Set by the scene.
    ::RemoteSettings remoteSettings;
    bool devMode = false;
    std::string versionText;
    GameSettings gameSettings;

    // From the screen's height over its width when the manager is created.
    static inline bool IsIpad = false;
    static inline bool IsIPhoneX = false;
    static void SetScreenFlags(int width, int height);

    // The saved switch, or this build's default when none is saved (false without an instance).
    static bool DevMode();
    static void SetDevMode(bool on);
    // Saves this build's default as the switch.
    void ChangeDevMode();
    static std::string VersionText();
    // Null (logged) without an instance.
    static const ::RemoteSettings* RemoteSettings();

    void Awake() override;
    void Start() override;
};
