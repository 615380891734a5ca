// Follow-and-frame for a virtual camera: glides its camera to the followed point, damped per axis.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

class FramingTransposer : public engine::Behaviour {
public:
    // The point the camera sits on; the camera's own rotation decides where it looks.
    engine::Ref<engine::Transform> followTarget;
    // Seconds to close all but 1% of a gap along the camera's right, up and forward axes;
    // 0 keeps up exactly.
    float xDamping = 1.0f;
    float yDamping = 1.0f;
    float zDamping = 1.0f;

    // Moves the camera on by one frame of deltaTime seconds.
    void Follow(float deltaTime);
    // Puts the camera on its target at once (a camera just made live has no earlier frame).
    void SnapToTarget();
};
