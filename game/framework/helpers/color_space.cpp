// The standard conversions between RGB and HSV, hue as a fraction of the colour circle.
#include "game/framework/helpers/color_space.h"

#include <algorithm>
#include <cmath>

// Converts both ways by splitting the colour circle into six sectors, each led by one channel. Hue
// wraps on the way in, so 1.25 acts as 0.25.
glm::vec3 ColorSpace::HsvToRgb(float hue, float saturation, float value) {
    const float h6 = (hue - std::floor(hue)) * 6.0f;
    // A tiny negative hue can round up to a full 6; the remainder brings it back to sector 0.
    const int sector = static_cast<int>(h6) % 6;
    const float f = h6 - std::floor(h6);
    const float p = value * (1.0f - saturation);
    const float q = value * (1.0f - saturation * f);
    const float t = value * (1.0f - saturation * (1.0f - f));
    switch (sector) {
        case 0:
            return {value, t, p};
        case 1:
            return {q, value, p};
        case 2:
            return {p, value, t};
        case 3:
            return {p, q, value};
        case 4:
            return {t, p, value};
        default:
            return {value, p, q};
    }
}

glm::vec3 ColorSpace::RgbToHsv(const glm::vec3& rgb) {
    const float max = std::max({rgb.x, rgb.y, rgb.z});
    const float min = std::min({rgb.x, rgb.y, rgb.z});
    const float delta = max - min;
    float hue = 0.0f;
    // Greys have no hue; they keep 0 and avoid dividing by zero.
    if (delta > 0.0f) {
        if (max == rgb.x) {
            hue = (rgb.y - rgb.z) / delta;
            // Red with some blue lies just below the full circle: (1, 0, 0.5) gives -0.5, then
            // 5.5, and a hue of about 0.917.
            if (hue < 0.0f) hue += 6.0f;
        } else if (max == rgb.y) {
            hue = 2.0f + (rgb.z - rgb.x) / delta;
        } else {
            hue = 4.0f + (rgb.x - rgb.y) / delta;
        }
        hue /= 6.0f;
    }
    const float saturation = max > 0.0f ? delta / max : 0.0f;
    return {hue, saturation, max};
}
