// Pays each placed voxel in money; the interface shows the amount rising from where it was earned.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/event.h"
#include "engine/core/transform.h"
#include "game/flow/scene_singleton.h"

class MoneyManager : public SceneSingleton<MoneyManager> {
public:
    // The world point a payment was earned at, and the amount.
    static inline engine::Event<glm::vec3, double> OnMoneyGiven;

    // Stores moneyAmount as money at once, then tells where it was earned.
    void GiveMoney(engine::Transform* moneyPoint, double moneyAmount);
};
