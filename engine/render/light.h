// A directional light component: the sun. It shines along its transform's forward.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/behaviour.h"
#include "engine/core/color.h"

namespace engine {

class Light : public Behaviour {
public:
    // The first enabled light, or null; the renderer lights with this one.
    static Light* Sun();

    Color GetColor() const { return color_; }
    void SetColor(const Color& c) { color_ = c; }
    float Intensity() const { return intensity_; }
    void SetIntensity(float i) { intensity_ = i; }
    bool Shadows() const { return shadows_; }
    void SetShadows(bool on) { shadows_ = on; }
    // How dark a full shadow is: 0 none, 1 only ambient remains.
    float ShadowStrength() const { return shadowStrength_; }
    void SetShadowStrength(float s) { shadowStrength_ = s; }

    // The direction the light travels, in world space.
    glm::vec3 Direction() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    Color color_{1.0f, 0.96f, 0.88f, 1.0f};
    float intensity_ = 1.0f;
    bool shadows_ = true;
    float shadowStrength_ = 0.8f;
};

}  // namespace engine
