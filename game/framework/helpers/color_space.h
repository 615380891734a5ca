// The standard conversions between RGB and HSV, hue as a fraction of the colour circle.
#pragma once

#include <glm/vec3.hpp>

class ColorSpace {
public:
    // hue wraps round the circle; saturation and value are used as they come (no clamping).
    static glm::vec3 HsvToRgb(float hue, float saturation, float value);
    // (hue in [0, 1), saturation, value).
    static glm::vec3 RgbToHsv(const glm::vec3& rgb);
};
