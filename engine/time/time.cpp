// Frame clock bookkeeping.
#include "engine/time/time.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"

namespace engine {

// Advances a real and a scaled clock together, once per BeginFrame, in static state the whole
// program shares. While RunFixedSteps runs its bodies, DeltaTime answers with the fixed step
// instead of the frame's time.
float Time::DeltaTime() { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }

float Time::UnscaledDeltaTime() { return unscaledDeltaTime_; }

void Time::SetFixedDeltaTime(float seconds) {
    // The negated test refuses NaN as well. A step of 0 would keep RunFixedSteps looping forever.
    if (!(seconds > 0.0f)) {
        Log::Error("Fixed time step must be positive, got " + std::to_string(seconds));
        return;
    }
    fixedDeltaTime_ = seconds;
}

void Time::SetTimeScale(float scale) {
    if (!(scale >= 0.0f)) {
        Log::Error("Time scale must not be negative, got " + std::to_string(scale));
        return;
    }
    timeScale_ = scale;
}

void Time::BeginFrame(double realSeconds) {
    // With a scale of 0.5, a 2 s stall counts as 1/3 s real and 1/6 s scaled; a negative time
    // counts as 0.
    const double real = std::clamp(realSeconds, 0.0, static_cast<double>(MaximumDeltaTime()));
    unscaledDeltaTime_ = static_cast<float>(real);
    deltaTime_ = static_cast<float>(real * timeScale_);
    unscaledElapsed_ += real;
    elapsed_ += deltaTime_;
    ++frameCount_;
}

void Time::Reset() {
    deltaTime_ = unscaledDeltaTime_ = 0.0f;
    fixedDeltaTime_ = 0.02f;
    fixedAccumulator_ = 0.0;
    timeScale_ = 1.0f;
    elapsed_ = unscaledElapsed_ = 0.0;
    frameCount_ = 0;
    inFixedStep_ = false;
    targetFrameRate_ = 30;
}

}  // namespace engine
