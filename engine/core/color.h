// Colour types: linear floats for materials, the interface and particles, 8-bit RGBA for pixels.
#pragma once

#include <cstdint>

#include <glm/glm.hpp>

namespace engine {

// Red, green, blue, alpha in 0..1 (as x, y, z, w).
using Color = glm::vec4;

struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 255;

    bool operator==(const Color32&) const = default;
};

inline Color ToColor(Color32 c) {
    return Color(c.r, c.g, c.b, c.a) / 255.0f;
}

inline Color32 ToColor32(const Color& c) {
    const glm::vec4 v = glm::clamp(c, 0.0f, 1.0f) * 255.0f + 0.5f;
    return {static_cast<uint8_t>(v.x), static_cast<uint8_t>(v.y), static_cast<uint8_t>(v.z),
            static_cast<uint8_t>(v.w)};
}

}  // namespace engine
