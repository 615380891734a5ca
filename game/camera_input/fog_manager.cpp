// Fog from the loaded level: a camera further back (lower z) pushes the fog further away.
#include "game/camera_input/fog_manager.h"

#include "engine/core/log.h"
#include "engine/render/render_settings.h"
#include "game/flow/level_manager.h"

void FogManager::Start() {
    const LevelData* level = LevelManager::LoadedLevel();
    if (!level) {
        engine::Log::Error("FogManager: no level is loaded; the fog stays as it is");
        return;
    }
    Apply(*level);
}

void FogManager::Apply(const LevelData& level) {
    const float z = level.CamLocalPos.z;
    engine::RenderSettings::SetFog(true);
    engine::RenderSettings::SetFogColor(level.SkyColor);
    engine::RenderSettings::SetFogStartDistance(kFogStart - (z + kCameraDepthOffset));
    engine::RenderSettings::SetFogEndDistance(kFogEnd - (z + kCameraDepthOffset));
}
