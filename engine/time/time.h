// The game clocks: scaled and real frame time, the time scale, frame count and the fixed step.
#pragma once

#include <cstdint>

namespace engine {

class Time {
public:
    // Scaled seconds of this frame: min(real frame time, MaximumDeltaTime) x TimeScale.
    // Inside a fixed step it is the fixed step instead, as physics expects.
    static float DeltaTime();
    // The real frame time (capped by MaximumDeltaTime too, so a long stall is one short jump).
    static float UnscaledDeltaTime();
    static float FixedDeltaTime() { return fixedDeltaTime_; }
    static void SetFixedDeltaTime(float seconds);
    static constexpr float MaximumDeltaTime() { return 1.0f / 3.0f; }

    static float TimeScale() { return timeScale_; }
    // Negative scales are refused (logged); 0 freezes scaled time.
    static void SetTimeScale(float scale);

    // Seconds since the engine started, scaled and real.
    static double Elapsed() { return elapsed_; }
    static double UnscaledElapsed() { return unscaledElapsed_; }
    static int64_t FrameCount() { return frameCount_; }
    static bool InFixedStep() { return inFixedStep_; }

    static int TargetFrameRate() { return targetFrameRate_; }
    static void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }

    // Driven by the frame loop.
    static void BeginFrame(double realSeconds);
    // Runs body once per fixed step owed for the scaled time that passed.
    template <class F>
    static void RunFixedSteps(F&& body) {
        fixedAccumulator_ += deltaTime_;
        inFixedStep_ = true;
        while (fixedAccumulator_ >= fixedDeltaTime_) {
            fixedAccumulator_ -= fixedDeltaTime_;
            body();
        }
        inFixedStep_ = false;
    }
    static void Reset();

private:
    static inline float deltaTime_ = 0.0f;
    static inline float unscaledDeltaTime_ = 0.0f;
    static inline float fixedDeltaTime_ = 0.02f;
    static inline double fixedAccumulator_ = 0.0;
    static inline float timeScale_ = 1.0f;
    static inline double elapsed_ = 0.0;
    static inline double unscaledElapsed_ = 0.0;
    static inline int64_t frameCount_ = 0;
    static inline bool inFixedStep_ = false;
    static inline int targetFrameRate_ = 30;
};

}  // namespace engine
