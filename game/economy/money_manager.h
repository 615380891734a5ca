// Pays each placed voxel in money and shows the amount rising from where it was earned, on a
// screen canvas of its own object.
#pragma once

#include "engine/core/transform.h"
#include "game/flow/scene_singleton.h"

class MoneyManager : public SceneSingleton<MoneyManager> {
public:
    // Registers, and sets up its object as the canvas the money labels rise on.
    void Awake() override;

    // Stores moneyAmount as money at once, then a pooled money label rises from moneyPoint's place
    // on screen. A point behind the camera, or no camera at all, shows no label.
    void GiveMoney(engine::Transform* moneyPoint, double moneyAmount);
};
