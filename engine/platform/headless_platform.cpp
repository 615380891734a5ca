// Scripted input delivery and the fixed-step clock of the headless platform.
#include "engine/platform/headless_platform.h"

#include <stdexcept>
#include <string>

#include "engine/core/log.h"

namespace engine {

HeadlessPlatform::HeadlessPlatform(int width, int height, float dpi) {
    SetScreen(width, height, dpi);
}

void HeadlessPlatform::SetScreen(int width, int height, float dpi) {
    if (width <= 0 || height <= 0 || !(dpi > 0.0f)) {
        throw std::invalid_argument("Headless screen needs a positive size and dpi, got " +
                                    std::to_string(width) + "x" + std::to_string(height) + " at " +
                                    std::to_string(dpi) + " dpi");
    }
    width_ = width;
    height_ = height;
    dpi_ = dpi;
}

void HeadlessPlatform::Script(int64_t frame, const InputEvent& event) {
    if (frame < frame_) {
        Log::Error("Headless input for frame " + std::to_string(frame) +
                   " comes too late (now frame " + std::to_string(frame_) + "); dropped");
        return;
    }
    script_[frame].push_back(event);
}

void HeadlessPlatform::PollEvents(std::vector<InputEvent>& out) {
    // Events scripted for this frame after it was polled come out at the next poll.
    auto end = script_.upper_bound(frame_);
    for (auto it = script_.begin(); it != end; ++it) {
        out.insert(out.end(), it->second.begin(), it->second.end());
    }
    script_.erase(script_.begin(), end);
}

void HeadlessPlatform::WaitForNextFrame(int /*targetFrameRate*/) {
    ++frame_;
}

}  // namespace engine
