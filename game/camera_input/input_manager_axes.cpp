// The axis readings from the touch stick: raw is the drag clamped to a full reading, the smooth
// one eases toward it so a released stick glides back to rest.
#include <algorithm>

#include "engine/time/time.h"
#include "game/camera_input/input_manager.h"

namespace {

float Toward(float from, float to, float maxStep) {
    return from < to ? std::min(to, from + maxStep) : std::max(to, from - maxStep);
}

}  // namespace

float InputManager::ReadFloat(float InputManager::*reading) {
    const InputManager* self = Instance();
    return self ? self->*reading : 0.0f;
}

void InputManager::ReadAxes() {
    const glm::vec2 raw = stickRadiusCm > 0.0f ? glm::clamp(dragTotalReading * ScreenToCm() / stickRadiusCm, -1.0f, 1.0f)
                                               : glm::vec2(0.0f);
    const float step = axisSensitivity * engine::Time::UnscaledDeltaTime();
    horizontalRawReading = IsHorizontalActive ? raw.x : 0.0f;
    verticalRawReading = IsVerticalActive ? raw.y : 0.0f;
    horizontalReading = IsHorizontalActive ? Toward(horizontalReading, horizontalRawReading, step) : 0.0f;
    verticalReading = IsVerticalActive ? Toward(verticalReading, verticalRawReading, step) : 0.0f;
}
