// One touch reading of a frame: where a finger is, how it moved and in which phase it is.
#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

// The finger id the mouse's primary button reads as.
inline constexpr int64_t kMouseFingerId = -1;

struct Touch {
    int64_t fingerId = 0;
    // Pixels from the screen's bottom-left corner, y up.
    glm::vec2 position{0.0f};
    // Position change since the last frame; zero in the frame the touch began.
    glm::vec2 deltaPosition{0.0f};
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
