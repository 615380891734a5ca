// The brick pile where minions fetch blocks: its areas, laid out per level, and the line choice.
#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/core/ref.h"
#include "game/flow/scene_singleton.h"
#include "game/site/level_data.h"

class BrickArea;
class BrickLine;

class BrickManager : public SceneSingleton<BrickManager> {
public:
    // Set in the scene, in order.
    std::vector<engine::Ref<BrickArea>> brickAreas;
    std::vector<engine::Ref<BrickArea>> openedBrickAreas;
    int lineAmount = 0;
    float brickDistance = 0.0f;

    void Init(const LevelData& level);
    void OpenBrickAreas(int brickAreaAmount);
    // A random open line of a random open area; `pos` plays no part. Null when none is open.
    BrickLine* GetBrickLine(const glm::vec3& pos);
    void CloseBrickAreaVisual();
};
