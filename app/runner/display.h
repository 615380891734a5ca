// Where a run shows itself: a window with GL, an offscreen GL surface for headless screenshots,
// or nothing at all (headless, null renderer).
#pragma once

#include <memory>
#include <string>

#include "app/runner/app_options.h"
#include "engine/platform/headless_platform.h"
#include "engine/platform/platform.h"
#include "engine/render/gl/ui_gl_renderer.h"
#include "engine/render/renderer.h"

namespace app {

struct Display {
    std::unique_ptr<engine::Platform> platform;
    // The platform again when it is the headless one, whose screen a replay sets; not owned.
    engine::HeadlessPlatform* headless = nullptr;
    std::unique_ptr<engine::Renderer> renderer;
    // The interface pass over the 3D frame; none in a headless run. Goes before the context.
    std::unique_ptr<engine::UiGlRenderer> ui;
    // Headless runs step a fixed 1/30 s and never wait for the clock, so they repeat exactly.
    bool fixedStep = true;
    // Whether the loop hands each frame's end to the platform (to wait for the clock, or to move
    // the virtual clock on); an offscreen screenshot run does neither.
    bool paced = true;

    // Opens what the options ask for; null with error set when a window or GL cannot be had.
    static std::unique_ptr<Display> Open(const AppOptions& options, std::string& error);
};

}  // namespace app
