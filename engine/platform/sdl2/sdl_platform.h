// The desktop platform on SDL2: a resizable window with a GL 3.3 core (or GLES 3) context.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/platform.h"

struct SDL_Window;

namespace engine {

struct SdlWindowOptions {
    std::string title = "Voxel Crew";
    // Window size in SDL's units; portrait by default.
    int width = 540;
    int height = 960;
    bool resizable = true;
    bool vsync = true;
    // Multisampling asked for; falls back to none when the driver refuses.
    int samples = 4;
};

class SdlPlatform final : public Platform {
public:
    // Opens the window and its context. When no display or no usable GL can be had, returns null
    // and sets error to a message that says so and what to try.
    static std::unique_ptr<SdlPlatform> Create(const SdlWindowOptions& options, std::string& error);
    ~SdlPlatform() override;
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    // For the renderer's function loader (matches GlFunctions::Loader).
    static void* GlProcAddress(const char* name);
    // The context is GLES 3 rather than desktop GL core.
    bool IsGles() const { return gles_; }
    // Samples per pixel of the window's framebuffer (0 when not multisampled).
    int Samples() const { return samples_; }
    // Resizes the window as a user dragging its edge would.
    void SetWindowSize(int width, int height);
    // The per-user folder for saves, made when missing; empty when SDL cannot give one.
    static std::string PreferencePath(const std::string& organisation, const std::string& application);

    void PollEvents(std::vector<InputEvent>& out) override;
    double Now() const override;
    double FixedFrameStep() const override { return 0.0; }
    void SwapBuffers() override;
    void WaitForNextFrame(int targetFrameRate) override;
    // Drawable pixels (which can exceed the window size on high-density screens).
    int ScreenWidth() const override;
    int ScreenHeight() const override;
    float Dpi() const override;
    bool TouchSupported() const override;
    bool MousePresent() const override { return true; }
    void SetKeepAwake(bool on) override;
    bool KeepAwake() const override { return keepAwake_; }
    // A desktop has no motor: the pattern is logged at debug level.
    void Vibrate(HapticPattern pattern) override;

private:
    SdlPlatform() = default;
    std::string Open(const SdlWindowOptions& options);
    bool TryContext(const SdlWindowOptions& options, bool gles, int samples);

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool gles_ = false;
    int samples_ = 0;
    bool keepAwake_ = false;
    bool videoStarted_ = false;
    uint64_t startTicks_ = 0;
    double nextFrame_ = 0.0;
    bool paced_ = false;
};

}  // namespace engine
