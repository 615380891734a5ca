// The platform for runs without a window: a virtual clock on a fixed 1/30 s step and scripted
// input.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/platform/platform.h"

namespace engine {

class HeadlessPlatform final : public Platform {
public:
    static constexpr double kFrameStep = 1.0 / 30.0;

    // Throws std::invalid_argument unless width, height and dpi are positive.
    HeadlessPlatform(int width, int height, float dpi);

    // Changes the screen as a resized window would; the same checks as the constructor.
    void SetScreen(int width, int height, float dpi);

    // Queues an event that PollEvents delivers at the given frame (0 is the first). Events of one
    // frame come out in the order they were scripted; a frame already past is refused (logged).
    void Script(int64_t frame, const InputEvent& event);
    // Frames completed so far: WaitForNextFrame moves on by one.
    int64_t Frame() const { return frame_; }

    void SetTouchSupported(bool on) { touchSupported_ = on; }
    void SetMousePresent(bool on) { mousePresent_ = on; }
    // Every Vibrate request so far, so tests can see haptics.
    const std::vector<HapticPattern>& Vibrations() const { return vibrations_; }

    void PollEvents(std::vector<InputEvent>& out) override;
    double Now() const override { return static_cast<double>(frame_) * kFrameStep; }
    double FixedFrameStep() const override { return kFrameStep; }
    void SwapBuffers() override {}
    // Keeps the 1/30 s step whatever the target rate, so headless runs repeat exactly.
    void WaitForNextFrame(int targetFrameRate) override;
    int ScreenWidth() const override { return width_; }
    int ScreenHeight() const override { return height_; }
    float Dpi() const override { return dpi_; }
    bool TouchSupported() const override { return touchSupported_; }
    bool MousePresent() const override { return mousePresent_; }
    void SetKeepAwake(bool on) override { keepAwake_ = on; }
    bool KeepAwake() const override { return keepAwake_; }
    void Vibrate(HapticPattern pattern) override { vibrations_.push_back(pattern); }

private:
    int width_ = 0;
    int height_ = 0;
    float dpi_ = 0.0f;
    int64_t frame_ = 0;
    bool touchSupported_ = true;
    bool mousePresent_ = false;
    bool keepAwake_ = false;
    std::map<int64_t, std::vector<InputEvent>> script_;
    std::vector<HapticPattern> vibrations_;
};

}  // namespace engine
