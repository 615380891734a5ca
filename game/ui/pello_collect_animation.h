// An object scatters a little, spinning, and is then drawn into a target, shrinking away.
#pragma once

#include <functional>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/time/routine.h"

class PelloCollectAnimation : public engine::Behaviour {
public:
    static constexpr float scatterRangeHorizontal = 2.0f;
    static constexpr float scatterRangeVertical = 0.0f;

    // Both callbacks may be empty; onComplete runs once the object stands on the target.
    void CollectAnimation(engine::Ref<engine::Transform> target, std::function<void()> onComplete,
                          std::function<void()> onStart = {});

private:
    engine::Routine Collect(engine::Ref<engine::Transform> target, std::function<void()> onComplete,
                            std::function<void()> onStart);
};
