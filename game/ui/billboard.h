// Turns its object to face the main camera every frame; with noRotateY its yaw is the camera's
// own, so it faces the view rather than the eye.
#pragma once

#include "engine/core/behaviour.h"

class Billboard : public engine::Behaviour {
public:
    bool noRotateY = true;

    // After the frame's moves, the camera's included.
    void LateUpdate() override;
};
