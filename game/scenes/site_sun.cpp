// The shared sun of the site and the bonus yard.
#include "game/scenes/site_sun.h"

#include "engine/core/game_object.h"
#include "engine/render/light.h"
#include "engine/render/render_settings.h"

namespace SiteSun {

// Creates a new directional light on each call and sets the ambient colours beside it; only the
// sky colour is the caller's choice.
engine::GameObject* Add(const engine::Color& ambientSky) {
    engine::GameObject* sun = engine::GameObject::Create("Directional Light");
    sun->transform().SetEulerAngles({50.0f, 30.0f, 0.0f});
    auto* light = sun->AddComponent<engine::Light>();
    light->SetColor({1.0f, 0.96f, 0.88f, 1.0f});
    light->SetIntensity(0.72f);
    light->SetShadowStrength(0.55f);
    // Ambient light is kept in the render settings, not on the sun, so a later call replaces these
    // colours.
    engine::RenderSettings::SetAmbientSkyColor(ambientSky);
    engine::RenderSettings::SetAmbientGroundColor({0.46f, 0.42f, 0.36f, 1.0f});
    return sun;
}

}  // namespace SiteSun
