// Pays each placed voxel in money; its transform is the interface parent of the rising money labels.
#pragma once

#include "engine/core/transform.h"
#include "game/flow/scene_singleton.h"

class MoneyManager : public SceneSingleton<MoneyManager> {
public:
    // Stores moneyAmount as money at once. moneyPoint is where the amount's label is to rise; the
    // label belongs to the interface, which shows it from there.
    void GiveMoney(engine::Transform* moneyPoint, double moneyAmount);
};
