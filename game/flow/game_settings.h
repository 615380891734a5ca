// Control sensitivities kept with the settings; nothing in this game reads them yet.
#pragma once

struct GameSettings {
    float TopDownSensitivity = 8.0f;
    float RunnerSensitivity = 8.0f;
};
