// Development hook in a scene: shakes the camera on demand, with its own time and intensity if
// asked.
#pragma once

#include "engine/core/behaviour.h"

class TestCameraShake : public engine::Behaviour {
public:
    float time = 0.2f;
    float intensity = 1.0f;
    // Use time instead of the default 0.2 s; with both set, intensity instead of 1 as well.
    bool testTime = false;
    bool testIntensity = false;

    void CameraShake();
};
