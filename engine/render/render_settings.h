// Scene-wide lighting and fog (hemisphere ambient colours, linear fog) and how draws are culled.
#pragma once

#include "engine/core/color.h"

namespace engine {

class RenderSettings {
public:
    static bool Fog() { return state_.fog; }
    static void SetFog(bool on) { state_.fog = on; }
    static Color FogColor() { return state_.fogColor; }
    static void SetFogColor(const Color& c) { state_.fogColor = c; }
    // Distances from the camera where fog begins and where it hides everything.
    static float FogStartDistance() { return state_.fogStart; }
    static void SetFogStartDistance(float d) { state_.fogStart = d; }
    static float FogEndDistance() { return state_.fogEnd; }
    static void SetFogEndDistance(float d) { state_.fogEnd = d; }

    // Ambient light from above and from below; normals in between blend the two.
    static Color AmbientSkyColor() { return state_.ambientSky; }
    static void SetAmbientSkyColor(const Color& c) { state_.ambientSky = c; }
    static Color AmbientGroundColor() { return state_.ambientGround; }
    static void SetAmbientGroundColor(const Color& c) { state_.ambientGround = c; }

    // Whether draws wholly hidden behind the building's walls are skipped; off only to compare.
    static bool OcclusionCulling() { return state_.occlusion; }
    static void SetOcclusionCulling(bool on) { state_.occlusion = on; }

    // Back to the defaults (between tests, at a fresh start).
    static void Reset() { state_ = State{}; }

private:
    struct State {
        bool fog = false;
        Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
        float fogStart = 0.0f;
        float fogEnd = 300.0f;
        Color ambientSky{0.55f, 0.58f, 0.65f, 1.0f};
        Color ambientGround{0.35f, 0.33f, 0.30f, 1.0f};
        bool occlusion = true;
    };
    static State state_;
};

inline RenderSettings::State RenderSettings::state_{};

}  // namespace engine
