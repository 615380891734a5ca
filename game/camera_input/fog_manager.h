// The level's fog: sky-coloured, starting and ending at distances set by how far back the camera
// sits.
#pragma once

#include <glm/vec4.hpp>

#include "game/flow/scene_singleton.h"

class LevelData;

class FogManager : public SceneSingleton<FogManager> {
public:
    static constexpr float kFogStart = 180.0f;
    static constexpr float kFogEnd = 280.0f;
    static constexpr float kCameraDepthOffset = 30.0f;

    // Clear of fog up to this far beyond the site's far side, then thickening to the sky colour
    // well before the ground's edge, so the plain meets the sky without a line.
    static constexpr float kClearBeyondSite = 15.0f;
    static constexpr float kFogDepth = 380.0f;

    // Part of the level's set-up.
    void Init(const LevelData& level);
    // A scene without a level (the bonus yard): fog of its sky's colour, to be fitted to the view.
    void InitSky(const glm::vec4& skyColor);
    // For a view this far from the site's centre, the site being this wide round its centre:
    // the building never greys however far back the camera sits.
    void FitToView(float cameraDistance, float siteRadius);
};
