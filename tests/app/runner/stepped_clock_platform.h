// A window as the frame loop sees it, without one: a clock whose frames last unevenly, scripted
// input.
#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/platform/headless_platform.h"

class SteppedClockPlatform final : public engine::Platform {
public:
    // Frame k lasts frameTimes[k % size] seconds; events and the screen are the headless
    // platform's.
    SteppedClockPlatform(int width, int height, float dpi, std::vector<double> frameTimes)
        : screen_(width, height, dpi), frameTimes_(std::move(frameTimes)) {}

    engine::HeadlessPlatform& Screen() { return screen_; }
    // From that frame on the screen has this size, as after the user dragged the window's edge.
    void ResizeAt(int64_t frame, int width, int height) { resizes_[frame] = {width, height}; }

    void PollEvents(std::vector<engine::InputEvent>& out) override { screen_.PollEvents(out); }
    double Now() const override { return now_; }
    double FixedFrameStep() const override { return 0.0; }
    void SwapBuffers() override {}
    void WaitForNextFrame(int targetFrameRate) override {
        now_ += frameTimes_[static_cast<size_t>(screen_.Frame()) % frameTimes_.size()];
        screen_.WaitForNextFrame(targetFrameRate);
        if (const auto it = resizes_.find(screen_.Frame()); it != resizes_.end()) {
            screen_.SetScreen(it->second.first, it->second.second, screen_.Dpi());
        }
    }
    int ScreenWidth() const override { return screen_.ScreenWidth(); }
    int ScreenHeight() const override { return screen_.ScreenHeight(); }
    float Dpi() const override { return screen_.Dpi(); }
    bool TouchSupported() const override { return false; }
    bool MousePresent() const override { return true; }
    void SetKeepAwake(bool on) override { screen_.SetKeepAwake(on); }
    bool KeepAwake() const override { return screen_.KeepAwake(); }
    void Vibrate(engine::HapticPattern pattern) override { screen_.Vibrate(pattern); }

private:
    engine::HeadlessPlatform screen_;
    std::vector<double> frameTimes_;
    std::map<int64_t, std::pair<int, int>> resizes_;
    double now_ = 0.0;
};
