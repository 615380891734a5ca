// The game's view of input: this frame's touch readings, read from anywhere like the clocks.
#pragma once

#include <vector>

#include "engine/input/touch.h"
#include "engine/input/touch_tracker.h"
#include "engine/platform/input_event.h"

namespace engine {

class Input {
public:
    static int TouchCount() { return static_cast<int>(tracker_.Touches().size()); }
    // Index 0 is the oldest touch. An index out of range is logged and reads as a default touch.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& Touches() { return tracker_.Touches(); }

    static bool MultiTouchEnabled() { return tracker_.MultiTouchEnabled(); }
    static void SetMultiTouchEnabled(bool on) { tracker_.SetMultiTouchEnabled(on); }

    // What the current platform offers; false while none is set.
    static bool TouchSupported();
    static bool MousePresent();

    // Step 1 of the frame: the events polled this frame become the readings until the next call.
    static void BeginFrame(const std::vector<InputEvent>& events, int screenHeight) {
        tracker_.BeginFrame(events, screenHeight);
    }
    // Drops every touch and held-over event; multi-touch back on.
    static void Reset();

private:
    static inline TouchTracker tracker_;
};

}  // namespace engine
