// The carpet machine's head, which crosses its rail to the other side each time it runs.
#pragma once

#include "engine/core/behaviour.h"

class CarpetHead : public engine::Behaviour {
public:
    static constexpr float kCrossSeconds = 1.0f;

    // The side the head goes to next is this value negated (in the head's parent frame).
    float startPosX = -41.0f;

    void Animate();
};
