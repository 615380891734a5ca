// The choices levelgen leaves to the person running it.
#pragma once

#include <glm/glm.hpp>

#include "game/site/level_data.h"

namespace levelgen {

// Middle: each layer grows from the model's axis outward, ring by ring.
// Rows: each layer is laid in rows from the back to the front, snaking left and right.
enum class BuildOrder { Middle, Rows };

struct LevelOptions {
    BuildOrder order = BuildOrder::Middle;
    glm::vec4 skyColor = LevelData{}.SkyColor;
    glm::vec4 groundColor = LevelData{}.GroundColor;
    int brickAreas = 1;
    int lineAmount = 6;
};

}  // namespace levelgen
