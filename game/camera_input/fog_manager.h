// The level's fog: sky-coloured, starting and ending at distances set by how far back the camera
// sits.
#pragma once

#include "game/flow/scene_singleton.h"

class LevelData;

class FogManager : public SceneSingleton<FogManager> {
public:
    static constexpr float kFogStart = 180.0f;
    static constexpr float kFogEnd = 280.0f;
    static constexpr float kCameraDepthOffset = 30.0f;

    // Part of the level's set-up.
    void Init(const LevelData& level);
};
