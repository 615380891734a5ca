// Opening the platform and renderer a run asks for.
#include "app/runner/display.h"

#include <cstdlib>

#include "engine/platform/sdl2/sdl_platform.h"
#include "engine/render/gl/gl_renderer.h"
#include "engine/render/null_renderer.h"

namespace app {

namespace {

constexpr float kHeadlessDpi = 400.0f;

std::unique_ptr<Display> Headless(const AppOptions& options) {
    auto display = std::make_unique<Display>();
    const int width = options.size ? options.size->x : 1080;
    const int height = options.size ? options.size->y : 1920;
    auto platform = std::make_unique<engine::HeadlessPlatform>(width, height, kHeadlessDpi);
    display->headless = platform.get();
    display->platform = std::move(platform);
    display->renderer = std::make_unique<engine::NullRenderer>();
    return display;
}

bool HasEnv(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

std::unique_ptr<Display> WithGl(const AppOptions& options, std::string& error) {
    // A headless screenshot draws offscreen through Mesa: no X server needed.
    if (options.headless) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    // Without a display SDL would quietly open an invisible window; say so instead.
    if (!options.headless && !HasEnv("SDL_VIDEODRIVER") && !HasEnv("DISPLAY") &&
        !HasEnv("WAYLAND_DISPLAY")) {
        error = "no display to open the window on (DISPLAY is not set); run with --headless";
        return nullptr;
    }
    engine::SdlWindowOptions window;
    if (options.size) {
        window.width = options.size->x;
        window.height = options.size->y;
    }
    window.vsync = !options.headless;
    // Mesa's software rasteriser halves its speed with multisampling; a headless picture goes
    // without and smooths its edges in one cheap pass instead, as does a window that got no
    // multisampled framebuffer.
    if (options.headless) window.samples = 0;
    auto platform = engine::SdlPlatform::Create(window, error);
    if (!platform) return nullptr;
    engine::GlRenderer::Options look;
    look.gles = platform->IsGles();
    look.fxaa = platform->Samples() == 0;
    auto renderer = engine::GlRenderer::Create(&engine::SdlPlatform::GlProcAddress, look, error);
    if (!renderer) return nullptr;
    auto ui = engine::UiGlRenderer::Create(&engine::SdlPlatform::GlProcAddress, platform->IsGles(),
                                           error);
    if (!ui) return nullptr;
    auto display = std::make_unique<Display>();
    display->platform = std::move(platform);
    display->renderer = std::move(renderer);
    display->ui = std::move(ui);
    display->fixedStep = options.headless;
    display->paced = !options.headless;
    return display;
}

}  // namespace

std::unique_ptr<Display> Display::Open(const AppOptions& options, std::string& error) {
    if (options.headless && options.screenshot.empty()) return Headless(options);
    return WithGl(options, error);
}

}  // namespace app
