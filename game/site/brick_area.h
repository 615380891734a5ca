// One brick area of the pile: its lines, how far behind the building it stands, and its visual root.
#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

class BrickLine;

class BrickArea : public engine::Behaviour {
public:
    static constexpr float kShrinkTime = 1.0f;

    // Set in the scene.
    std::vector<engine::Ref<BrickLine>> brickLines;
    int colonAmount = 10;
    engine::Ref<engine::Transform> brickParent;
    engine::Ref<engine::Transform> brickPivot;
    std::vector<engine::Ref<BrickLine>> openedBrickLines;

    void Init(int lineAmount, float brickDistance);
    // Shrinks the pile away, then switches it off.
    void CloseVisual();
};
