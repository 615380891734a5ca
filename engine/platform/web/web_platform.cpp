// The browser platform's context, canvas size, clock and loop.
#include "engine/platform/web/web_platform.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace engine {

namespace {

// Runs the platform inside a web page through Emscripten. Open makes the context, sizes the canvas
// and registers the html5 callbacks; these queue input, which PollEvents later hands over, and
// call Resize or PageHidden. RunLoop gives the browser a callback that reaches RunFrame, which
// decides whether the game's frame is due. The pixel ratio set by Resize is shared by the canvas
// size, the input coordinates and the reported density.
EM_JS(char*, vc_page_language, (), {
    var text = (navigator.languages && navigator.languages[0]) || navigator.language || "";
    var size = lengthBytesUTF8(text) + 1;
    var out = _malloc(size);
    stringToUTF8(text, out, size);
    return out;
});

// A frame is run when its slot at the target rate has come, give or take a few milliseconds of
// jitter in the browser's callbacks (so a 60 Hz screen runs every second one).
constexpr double kSlackMs = 4.0;

}  // namespace

std::unique_ptr<WebPlatform> WebPlatform::Create(const std::string& canvasSelector, std::string& error) {
    std::unique_ptr<WebPlatform> platform(new WebPlatform());
    error = platform->Open(canvasSelector);
    if (!error.empty()) return nullptr;
    return platform;
}

std::string WebPlatform::Open(const std::string& canvasSelector) {
    canvas_ = canvasSelector;
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_TRUE;
    attributes.stencil = EM_FALSE;
    attributes.antialias = EM_TRUE;
    attributes.powerPreference = EM_WEBGL_POWER_PREFERENCE_HIGH_PERFORMANCE;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(canvas_.c_str(), &attributes);
    if (context <= 0) return "this browser has no WebGL 2";
    context_ = static_cast<int>(context);
    emscripten_webgl_make_context_current(context);
    // Sizing comes before listening, so the first queued touch is already scaled by the real pixel
    // ratio.
    Resize();
    Listen();
    return {};
}

WebPlatform::~WebPlatform() {
    if (context_ > 0) emscripten_webgl_destroy_context(context_);
}

void* WebPlatform::GlProcAddress(const char* name) { return emscripten_webgl_get_proc_address(name); }

// Sizes the canvas's drawing buffer from its CSS size. A canvas 400 CSS pixels wide on a 3x screen
// is clamped to 2x and gets 800 pixels. The floor of 1 keeps a collapsed canvas from giving a zero
// size.
void WebPlatform::Resize() {
    double cssWidth = 0.0;
    double cssHeight = 0.0;
    emscripten_get_element_css_size(canvas_.c_str(), &cssWidth, &cssHeight);
    pixelRatio_ = std::clamp(emscripten_get_device_pixel_ratio(), 1.0, kMostPixelRatio);
    width_ = std::max(1, static_cast<int>(std::lround(cssWidth * pixelRatio_)));
    height_ = std::max(1, static_cast<int>(std::lround(cssHeight * pixelRatio_)));
    emscripten_set_canvas_element_size(canvas_.c_str(), width_, height_);
}

std::string WebPlatform::Language() {
    char* text = vc_page_language();
    std::string language(text);
    // The script took this memory with _malloc, so it must be freed here after the copy.
    std::free(text);
    return language;
}

void WebPlatform::PollEvents(std::vector<InputEvent>& out) {
    out.insert(out.end(), events_.begin(), events_.end());
    events_.clear();
}

double WebPlatform::Now() const { return emscripten_get_now() / 1000.0; }

float WebPlatform::Dpi() const { return static_cast<float>(160.0 * pixelRatio_); }

bool WebPlatform::TouchSupported() const {
    return EM_ASM_INT({ return ('ontouchstart' in window) || navigator.maxTouchPoints > 0 ? 1 : 0; }) != 0;
}

void WebPlatform::Vibrate(HapticPattern pattern) {
    std::vector<int> pulses = HapticPulses(pattern);
    emscripten_vibrate_pattern(pulses.data(), static_cast<int>(pulses.size()));
}

// Both visibilitychange and pagehide lead here, so leaving the page once can call onHidden_ twice.
void WebPlatform::PageHidden() {
    if (onHidden_) onHidden_();
}

void WebPlatform::RunLoop(int targetFrameRate, std::function<void(double)> frame) {
    frame_ = std::move(frame);
    // The floor of 1 keeps a rate of zero from dividing by zero.
    frameMs_ = 1000.0 / std::max(1, targetFrameRate);
    emscripten_request_animation_frame_loop(
        [](double nowMs, void* self) -> EM_BOOL { return static_cast<WebPlatform*>(self)->RunFrame(nowMs); }, this);
}

// At 30 frames a second a slot is 33.3 ms. On a 60 Hz screen a callback 16.7 ms after the slot is
// skipped, since 20.7 is still below 33.3, and the one at 33.3 ms runs. Returning true keeps the
// browser's loop going, on skipped callbacks too.
bool WebPlatform::RunFrame(double nowMs) {
    // A negative value means no frame has run yet; pretending one slot has passed makes the first
    // callback run at once with a normal step.
    if (lastFrameMs_ < 0.0) lastFrameMs_ = nowMs - frameMs_;
    const double since = nowMs - lastFrameMs_;
    if (since + kSlackMs < frameMs_) return true;
    // A late frame does not make the next one early; a long pause does not pile frames up.
    lastFrameMs_ = since > 2.0 * frameMs_ ? nowMs : lastFrameMs_ + frameMs_;
    if (frame_) frame_(since / 1000.0);
    return true;
}

}  // namespace engine
