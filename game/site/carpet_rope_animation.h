// The carpet machine's two levers, which rock the other way each time it runs.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

class CarpetRopeAnimation : public engine::Behaviour {
public:
    static constexpr float kTilt = 10.0f;
    static constexpr float kSeconds = 0.15f;

    engine::Ref<engine::Transform> Up;
    engine::Ref<engine::Transform> Down;

    // The two swap roles, then the new Up tilts forward and the new Down back.
    void Animate();
};
