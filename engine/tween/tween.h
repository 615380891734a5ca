// A handle to one tween: fluent settings, callbacks, kill, state tests, and `co_await tween;`.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/time/routine.h"
#include "engine/tween/animation_curve.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_manager.h"

namespace engine {

// Made by the functions in tweens.h and owned by the current TweenManager; a handle is a light
// name for it and reads as inactive once the tween has ended. A tween starts (reads its start
// values, calls OnStart) when its delay is over, at the first Advance after it was made.
//
//   Tween t = Tweens::Move(transform, {0, 5, 0}, 0.5f).SetEase(Ease::OutBack).SetDelay(0.1f)
//                 .SetId("lift").OnComplete([] { ... });
//   co_await t;  // in a routine: resumes once the tween has completed or been killed
class Tween {
public:
    Tween() = default;
    explicit Tween(TweenKey key) : key_(key) {}

    // Default OutQuad (Linear for sequences). A curve eases by its values across its key range.
    Tween& SetEase(Ease ease);
    Tween& SetEase(const AnimationCurve& curve);
    Tween& SetEase(std::shared_ptr<const AnimationCurve> curve);
    // These four shape the timeline, so they must come before the tween starts or joins a sequence.
    Tween& SetDelay(float seconds);
    // loops < 0 repeats forever, 0 and 1 play once. Restart jumps back to the start each time;
    // Yoyo plays every second loop backwards.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // The duration given at creation becomes a speed in units per second (degrees for
    // rotations); the duration is distance / speed, worked out when the tween starts.
    Tween& SetSpeedBased(bool on = true);
    // The end value is added to the start value read at start (Euler angles for rotations).
    Tween& SetRelative(bool on = true);
    // Runs on real time, ignoring the time scale (e.g. while the game is paused at scale 0).
    Tween& SetUnscaled(bool on = true);
    Tween& SetId(std::string id);
    // Made in a completion callback during the frame's step, the tween starts at once with the
    // time the ended tween had left of the frame, so a chain of short moves loses no frame
    // between links. Anywhere else it does nothing.
    Tween& CarryOver();

    // OnStart once when the delay is over, OnUpdate after every step, OnComplete once at the
    // natural end (never for infinite loops, never when killed without completing).
    Tween& OnStart(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);

    // Ends the tween where it is, or at its end with OnComplete when complete is set.
    void Kill(bool complete = false);
    void Pause();
    void Play();

    // Not yet ended (waiting out its delay, playing or paused).
    bool IsActive() const;
    // Active and not paused.
    bool IsRunning() const;
    // Seconds of one loop; a speed-based tween knows it only once started.
    float Duration() const;
    TweenKey Key() const { return key_; }
    bool operator==(const Tween& other) const {
        return key_.slot == other.key_.slot && key_.serial == other.key_.serial;
    }

    bool await_ready() const noexcept { return !IsActive(); }
    void await_suspend(Routine::Handle awaiting) const;
    void await_resume() const noexcept {}

protected:
    TweenRecord* Record() const;

private:
    // The record when it may still be reshaped; logs why not otherwise.
    TweenRecord* Unstarted(const char* setting) const;
    void SetPaused(bool paused);

    TweenKey key_;
};

}  // namespace engine
