// One raw input event as a platform backend delivers it, before it becomes a touch reading.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

struct InputEvent {
    // Mouse kinds stand for the primary button only; backends drop the other buttons.
    enum class Kind { FingerDown, FingerMove, FingerUp, FingerCancel, MouseDown, MouseMove, MouseUp, Quit, Screenshot };

    Kind kind = Kind::Quit;
    // The backend's id for the finger (non-negative); unused by mouse and quit events.
    int64_t fingerId = 0;
    // Pixels from the screen's top-left corner, as windowing systems report them.
    float x = 0.0f;
    float y = 0.0f;

    bool operator==(const InputEvent&) const = default;
};

// Stable names used in journals and logs ("finger-down", "mouse-move", "quit", ...).
std::string_view InputEventKindName(InputEvent::Kind kind);
std::optional<InputEvent::Kind> InputEventKindFromName(std::string_view name);

}  // namespace engine
