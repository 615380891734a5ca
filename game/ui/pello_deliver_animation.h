// An object flies to a target along a randomly bent arc, spinning, and shrinks away at the end.
#pragma once

#include <functional>

#include <glm/glm.hpp>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/time/routine.h"

class PelloDeliverAnimation : public engine::Behaviour {
public:
    // Seconds, min and max.
    glm::vec2 animTimeRange{0.7f, 1.0f};
    // How far the arc bows up, min and max (world units).
    glm::vec2 verticalScatterRange{1.5f, 3.0f};
    float horizontalScatterRange = 3.0f;

    void DeliverAnimation(engine::Ref<engine::Transform> target, std::function<void()> onComplete,
                          std::function<void()> onStart = {});

private:
    engine::Routine Deliver(engine::Ref<engine::Transform> target, std::function<void()> onComplete,
                            std::function<void()> onStart);
};
