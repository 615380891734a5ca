// Hands the settings menu's switches to the sound, music and haptic managers.
#pragma once

namespace engine {
class Object;
}

class SettingsFeedback {
public:
    SettingsFeedback() = delete;

    // Listens to the menu's events for as long as owner lives.
    static void Connect(engine::Object* owner);
};
