// Fog from the level in play: a camera further back (lower z) pushes the fog further away.
#include "game/camera_input/fog_manager.h"

#include "engine/render/render_settings.h"
#include "game/site/level_data.h"

void FogManager::Init(const LevelData& level) {
    const float z = level.CamLocalPos.z;
    engine::RenderSettings::SetFog(true);
    engine::RenderSettings::SetFogColor(level.SkyColor);
    // With z = -50 the fog starts at 180 - (-50 + 30) = 200 and ends at 300; the band stays 100
    // deep.
    engine::RenderSettings::SetFogStartDistance(kFogStart - (z + kCameraDepthOffset));
    engine::RenderSettings::SetFogEndDistance(kFogEnd - (z + kCameraDepthOffset));
}

// Leaves the fog distances as they were; FitToView sets them.
void FogManager::InitSky(const glm::vec4& skyColor) {
    engine::RenderSettings::SetFog(true);
    engine::RenderSettings::SetFogColor(skyColor);
}

// Distance 60 and radius 12 start the fog at 60 + 12 + 15 = 87 and end it at 467.
void FogManager::FitToView(float cameraDistance, float siteRadius) {
    const float start = cameraDistance + siteRadius + kClearBeyondSite;
    engine::RenderSettings::SetFogStartDistance(start);
    engine::RenderSettings::SetFogEndDistance(start + kFogDepth);
}
