// The game scene of a bonus round: the model's yard with the cannon in front, its cameras and light.
#pragma once

#include <vector>

#include "engine/core/scene.h"
#include "game/bonus/bonus_model_data.h"

class BonusScene {
public:
    BonusScene() = delete;

    // The cannon's shots: a round takes about kShotsPerRound x kShootTime seconds of firing.
    static constexpr float kShootTime = 0.25f;

    static void Build(engine::Scene& scene, const std::vector<BonusModelData>& models);
};
