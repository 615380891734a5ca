// The one interface the engine sees of the machine: events, clock, frame pacing, screen, haptics.
#pragma once

#include <vector>

#include "engine/platform/haptic_pattern.h"
#include "engine/platform/input_event.h"

namespace engine {

class Platform {
public:
    virtual ~Platform() = default;

    // The platform the game runs on; null until the entry point sets one. Not owned.
    static Platform* Current() { return current_; }
    static void SetCurrent(Platform* platform) { current_ = platform; }

    // Appends the input events that arrived since the last call, oldest first. A window close or
    // an OS request to end arrives as a Quit event.
    virtual void PollEvents(std::vector<InputEvent>& out) = 0;

    // Monotonic seconds since the platform started.
    virtual double Now() const = 0;
    // When positive, every frame lasts exactly this long and the frame loop uses it as the real
    // frame time, so runs repeat exactly; 0 means frame time is measured with Now().
    virtual double FixedFrameStep() const = 0;
    // Presents the frame just rendered.
    virtual void SwapBuffers() = 0;
    // Returns when the next frame is due at the given rate; a fixed-step platform advances its
    // clock by one step instead of waiting.
    virtual void WaitForNextFrame(int targetFrameRate) = 0;

    virtual int ScreenWidth() const = 0;
    virtual int ScreenHeight() const = 0;
    virtual float Dpi() const = 0;
    virtual bool TouchSupported() const = 0;
    virtual bool MousePresent() const = 0;

    // Keeps the screen from dimming and sleeping while on.
    virtual void SetKeepAwake(bool on) = 0;
    virtual bool KeepAwake() const = 0;
    // Plays one vibration pattern; does nothing on machines that cannot vibrate.
    virtual void Vibrate(HapticPattern pattern) = 0;

private:
    static inline Platform* current_ = nullptr;
};

}  // namespace engine
