// Builds the settings menu on the in-game panel as an editor would author it: the cog in the
// top-right corner and its three round toggles below it.
#pragma once

#include "engine/core/game_object.h"
#include "game/ui/settings_ui.h"

class UiSettingsMenu {
public:
    UiSettingsMenu() = delete;

    static constexpr float kSize = 130.0f;
    static constexpr float kMargin = 40.0f;
    static constexpr float kGap = 24.0f;

    static SettingsUI* Build(engine::GameObject& panel);

private:
    struct Toggle {
        engine::Button* button;
        engine::GameObject* on;
        engine::GameObject* off;
    };
    static engine::Button* RoundButton(engine::GameObject& parent, const char* name, float top);
    static Toggle BuildToggle(engine::GameObject& parent, const char* name, int slot, char32_t icon);
};
