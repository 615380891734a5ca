// Camera framing and site sizes from the model's bounds.
#pragma once

#include "game/site/level_data.h"

namespace levelgen {

struct ModelBounds {
    float halfWidth = 0.0f;  // x, scaffold included
    float halfDepth = 0.0f;  // z, scaffold included
    float height = 0.0f;
};

class Framing {
public:
    // The scene's cameras look down by this much and show this vertical field of view.
    static constexpr float kPitch = 12.0f;
    static constexpr float kSceneFov = 30.0f;
    // Past this distance the gameplay camera widens its view instead of backing off further.
    static constexpr float kMaxDistance = 150.0f;
    // The portrait screen the framing fits.
    static constexpr float kAspect = 1080.0f / 1920.0f;

    // Sets CamLocalPos, EndPos, Fov, LevelEndCamLocalPos/Rot, the bounds and BrickDistance.
    static void Apply(LevelData& level, const ModelBounds& bounds);
};

}  // namespace levelgen
