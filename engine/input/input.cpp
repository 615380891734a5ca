// Touch queries with bounds checks, and the platform's input capabilities.
#include "engine/input/input.h"

#include <string>

#include "engine/core/log.h"
#include "engine/platform/platform.h"

namespace engine {

// Answers touch queries from one shared tracker and asks the current platform, if there is one,
// what input it offers. GetTouch accepts 0 to TouchCount() - 1, so with 2 touches index 2 is
// logged and gives a default Touch.
Touch Input::GetTouch(int index) {
    if (index < 0 || index >= TouchCount()) {
        Log::Error("Input::GetTouch: index " + std::to_string(index) + " is out of range (" +
                   std::to_string(TouchCount()) + " touches)");
        return Touch{};
    }
    return tracker_.Touches()[static_cast<size_t>(index)];
}

bool Input::TouchSupported() {
    const Platform* platform = Platform::Current();
    return platform != nullptr && platform->TouchSupported();
}

bool Input::MousePresent() {
    const Platform* platform = Platform::Current();
    return platform != nullptr && platform->MousePresent();
}

void Input::Reset() {
    tracker_.Clear();
    tracker_.SetMultiTouchEnabled(true);
}

}  // namespace engine
