// The touch readings a manager acts on, handed to it by whoever builds the scene.
#pragma once

#include <functional>

// Plain readings (touches over the interface left out) and one that counts every touch; a
// reading that was not handed over reads false.
struct TouchInput {
    std::function<bool()> screenTouchDown;
    std::function<bool()> screenTouchUpRegardless;

    bool ScreenTouchDown() const { return screenTouchDown && screenTouchDown(); }
    bool ScreenTouchUpRegardless() const { return screenTouchUpRegardless && screenTouchUpRegardless(); }
};
