// SDL2 window, context choice, events, clock and frame pacing.
#include "engine/platform/sdl2/sdl_platform.h"

#include <algorithm>
#include <cmath>

#include <SDL2/SDL.h>

#include "engine/core/log.h"
#include "engine/platform/sdl2/sdl_event_translator.h"

namespace engine {
namespace {

// Opens an SDL window with a GL context and serves the engine's input, clock, swap and frame
// pacing from it. Create runs Open, which tries context settings through TryContext until one
// works; the other instance methods rely on the window that leaves behind. PollEvents hands each
// SDL event to a translator built for the current sizes. Now counts from the moment Open started
// the video subsystem, and WaitForNextFrame schedules against that same clock.
constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS;
constexpr float kDefaultDpi = 96.0f;

// SDL returns null while no video driver is running, and a std::string must not be built from
// null.
std::string VideoDriverName() {
    const char* name = SDL_GetCurrentVideoDriver();
    return name ? name : "none";
}

}  // namespace

// An empty string from Open means success. On failure the half-opened platform is destroyed on
// return, and its destructor undoes just the steps that were reached.
std::unique_ptr<SdlPlatform> SdlPlatform::Create(const SdlWindowOptions& options, std::string& error) {
    std::unique_ptr<SdlPlatform> platform(new SdlPlatform());
    error = platform->Open(options);
    if (!error.empty()) return nullptr;
    return platform;
}

// Takes things down in the reverse order of Open: the context goes before its window, and both
// before the subsystems. Each test lets this run after an Open that stopped partway.
SdlPlatform::~SdlPlatform() {
    if (keepAwake_) SDL_EnableScreenSaver();
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(kSubsystems);
}

std::string SdlPlatform::Open(const SdlWindowOptions& options) {
    if (options.width <= 0 || options.height <= 0) {
        return "Cannot open a window of " + std::to_string(options.width) + "x" + std::to_string(options.height) +
               ": width and height must be positive";
    }
    if (SDL_InitSubSystem(kSubsystems) != 0) {
        return std::string("Cannot open the display: ") + SDL_GetError() +
               ". Without a display, run with SDL_VIDEODRIVER=offscreen (or --headless).";
    }
    // Set only after SDL_InitSubSystem succeeds, so the destructor never gives back a start that
    // did not happen.
    videoStarted_ = true;
    startTicks_ = SDL_GetPerformanceCounter();
    // Desktop GL first; GLES 3 where desktop GL is missing (phones, some embedded drivers).
    for (bool gles : {false, true}) {
        // With 4 samples asked for, the order is GL with 4, GL with 0, GLES with 4, GLES with 0.
        for (int samples : {options.samples, 0}) {
            if (TryContext(options, gles, samples)) {
                // The swap interval applies to the current context, so it has to wait until
                // TryContext has made one.
                SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
                Log::Info("Window " + std::to_string(ScreenWidth()) + "x" + std::to_string(ScreenHeight()) +
                          " on video driver " + VideoDriverName() + (gles_ ? ", GLES 3" : ", GL 3.3 core") +
                          ", " + std::to_string(samples_) + " samples");
                return {};
            }
            // When no multisampling was asked for, both list entries are 0; this skips the
            // identical second try.
            if (samples == 0) break;
        }
    }
    return "Cannot open a window with OpenGL 3.3 or OpenGL ES 3 on video driver " + VideoDriverName() + ": " +
           SDL_GetError() + ". Without a display, run with SDL_VIDEODRIVER=offscreen (or --headless).";
}

// Makes window and context as a pair. The attributes must be set before SDL_CreateWindow, because
// the window's pixel format is chosen from them; that is why each try makes a new window. On
// failure both pointers are null again, which the next try needs, as it judges success by context_
// alone.
bool SdlPlatform::TryContext(const SdlWindowOptions& options, bool gles, int samples) {
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, gles ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, gles ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                               options.height, flags);
    if (window_) context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        if (window_) SDL_DestroyWindow(window_);
        window_ = nullptr;
        return false;
    }
    gles_ = gles;
    int buffers = 0;
    SDL_GL_GetAttribute(SDL_GL_MULTISAMPLEBUFFERS, &buffers);
    // The driver may grant a different number than was asked, so samples_ holds what it reports,
    // and 0 when there is no multisample buffer.
    SDL_GL_GetAttribute(SDL_GL_MULTISAMPLESAMPLES, &samples_);
    if (!buffers) samples_ = 0;
    return true;
}

void* SdlPlatform::GlProcAddress(const char* name) {
    return SDL_GL_GetProcAddress(name);
}

void SdlPlatform::SetWindowSize(int width, int height) {
    SDL_SetWindowSize(window_, width, height);
}

std::string SdlPlatform::PreferencePath(const std::string& organisation, const std::string& application) {
    char* path = SDL_GetPrefPath(organisation.c_str(), application.c_str());
    if (!path) return {};
    std::string result(path);
    // SDL allocated the path, so it goes back through SDL_free once copied.
    SDL_free(path);
    return result;
}

void SdlPlatform::PollEvents(std::vector<InputEvent>& out) {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    // Built anew on each poll, so a resize or a move to a screen of another density takes effect
    // by the next poll.
    const SdlEventTranslator translator(ww, wh, ScreenWidth(), ScreenHeight());
    SDL_Event event;
    while (SDL_PollEvent(&event)) translator.Translate(event, out);
}

double SdlPlatform::Now() const {
    // The subtraction is done on integers before the conversion, so a large counter value costs no
    // precision.
    return static_cast<double>(SDL_GetPerformanceCounter() - startTicks_) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

void SdlPlatform::SwapBuffers() {
    SDL_GL_SwapWindow(window_);
}

// Keeps a schedule instead of sleeping a fixed time, so work done within the frame shortens the
// wait. At 50 frames a second the step is 20 ms: if 12 ms have passed since the last slot, the
// wait is 8 ms. A rate of zero or less means no pacing.
void SdlPlatform::WaitForNextFrame(int targetFrameRate) {
    if (targetFrameRate <= 0) return;
    const double step = 1.0 / targetFrameRate;
    const double now = Now();
    if (!paced_) {
        nextFrame_ = now;
        paced_ = true;
    }
    nextFrame_ += step;
    // After a stall start afresh rather than rushing frames to catch up.
    if (nextFrame_ < now - step) nextFrame_ = now;
    const double wait = nextFrame_ - now;
    // Rounded up to whole milliseconds, so a wait of 0.3 ms sleeps 1 ms rather than none; the
    // overshoot comes off the next wait.
    if (wait > 0.0) SDL_Delay(static_cast<Uint32>(std::ceil(wait * 1000.0)));
}

int SdlPlatform::ScreenWidth() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return w;
}

int SdlPlatform::ScreenHeight() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return h;
}

float SdlPlatform::Dpi() const {
    float dpi = 0.0f;
    // SDL returns a negative index on failure; display 0 is asked instead.
    const int display = std::max(0, SDL_GetWindowDisplayIndex(window_));
    if (SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) != 0 || dpi <= 0.0f) return kDefaultDpi;
    return dpi;
}

bool SdlPlatform::TouchSupported() const {
    return SDL_GetNumTouchDevices() > 0;
}

void SdlPlatform::SetKeepAwake(bool on) {
    keepAwake_ = on;
    if (on) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

void SdlPlatform::Vibrate(HapticPattern pattern) {
    Log::Debug(std::string("vibrate ") + HapticPatternName(pattern));
}

}  // namespace engine
