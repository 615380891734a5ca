// The browser platform: a WebGL 2 canvas filling the page at the device pixel ratio (capped),
// touch and mouse from html5 events, a requestAnimationFrame loop, the page's language and
// navigator.vibrate.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/platform.h"

namespace engine {

class WebPlatform final : public Platform {
public:
    // Pixels per CSS pixel are capped here: a phone's 3x costs fill rate the game does not need.
    static constexpr double kMostPixelRatio = 2.0;

    // Makes the WebGL 2 context on the page's canvas; null with error set when the browser has none.
    static std::unique_ptr<WebPlatform> Create(const std::string& canvasSelector, std::string& error);
    ~WebPlatform() override;
    WebPlatform(const WebPlatform&) = delete;
    WebPlatform& operator=(const WebPlatform&) = delete;

    // For the renderer's function loader (matches GlFunctions::Loader).
    static void* GlProcAddress(const char* name);

    // From now on the browser calls frame(real seconds since the last one) from
    // requestAnimationFrame, at most targetFrameRate times a second. Returns at once.
    void RunLoop(int targetFrameRate, std::function<void(double)> frame);
    // Called when the page is hidden or left (visibilitychange to hidden, pagehide).
    void SetOnHidden(std::function<void()> onHidden) { onHidden_ = std::move(onHidden); }
    // The page's language ("de-DE"), for the number culture.
    static std::string Language();
    // CSS pixels to screen pixels, as the canvas is sized.
    double PixelRatio() const { return pixelRatio_; }

    void PollEvents(std::vector<InputEvent>& out) override;
    double Now() const override;
    double FixedFrameStep() const override { return 0.0; }
    // The browser presents when the frame callback returns.
    void SwapBuffers() override {}
    void WaitForNextFrame(int) override {}
    int ScreenWidth() const override { return width_; }
    int ScreenHeight() const override { return height_; }
    float Dpi() const override;
    bool TouchSupported() const override;
    bool MousePresent() const override { return true; }
    // Browsers dim the screen as they see fit; the wish is kept for the game to read.
    void SetKeepAwake(bool on) override { keepAwake_ = on; }
    bool KeepAwake() const override { return keepAwake_; }
    // The pattern's pulses through navigator.vibrate; phones without a motor ignore it.
    void Vibrate(HapticPattern pattern) override;

    // Event entry points for the html5 callbacks (web_platform_events.cpp).
    void Queue(const InputEvent& event) { events_.push_back(event); }
    void Resize();
    void PageHidden();
    bool RunFrame(double nowMs);

private:
    WebPlatform() = default;
    std::string Open(const std::string& canvasSelector);
    void Listen();

    std::string canvas_;
    int context_ = 0;
    int width_ = 0;
    int height_ = 0;
    double pixelRatio_ = 1.0;
    bool keepAwake_ = false;
    std::vector<InputEvent> events_;
    std::function<void(double)> frame_;
    std::function<void()> onHidden_;
    double frameMs_ = 1000.0 / 30.0;
    double lastFrameMs_ = -1.0;
};

}  // namespace engine
