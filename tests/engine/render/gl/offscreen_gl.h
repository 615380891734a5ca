// An offscreen window with a GL renderer in its context, and a hue test for the pixels read back.
#pragma once

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/color.h"
#include "engine/platform/sdl2/sdl_platform.h"
#include "engine/render/gl/gl_renderer.h"

// Opens the window offscreen, without vsync, and a renderer on it; a failure fails the test.
inline void OpenOffscreenGl(engine::SdlWindowOptions window, int shadowMapSize,
                            std::unique_ptr<engine::SdlPlatform>& platform,
                            std::unique_ptr<engine::GlRenderer>& renderer) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    window.vsync = false;
    std::string error;
    platform = engine::SdlPlatform::Create(window, error);
    ASSERT_NE(platform, nullptr) << error;
    renderer = engine::GlRenderer::Create(&engine::SdlPlatform::GlProcAddress, {platform->IsGles(), shadowMapSize}, error);
    ASSERT_NE(renderer, nullptr) << error;
}

// Colour classes by chromaticity, so light and shade do not matter, only hue.
inline bool SameHue(engine::Color32 p, const engine::Color& target, float tolerance = 0.06f) {
    const float sum = float(p.r) + float(p.g) + float(p.b);
    if (sum < 40.0f) return false;
    const float tsum = target.x + target.y + target.z;
    return std::abs(float(p.r) / sum - target.x / tsum) < tolerance &&
           std::abs(float(p.g) / sum - target.y / tsum) < tolerance &&
           std::abs(float(p.b) / sum - target.z / tsum) < tolerance;
}
