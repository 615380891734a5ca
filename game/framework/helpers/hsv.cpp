// A colour as hue in degrees, saturation and value, none of them clamped.
#include "game/framework/helpers/hsv.h"

#include "game/framework/helpers/color_space.h"

HSV::HSV(const glm::vec4& rgb) {
    const glm::vec3 hsv = ColorSpace::RgbToHsv(glm::vec3(rgb));
    H = hsv.x * 360.0f;
    S = hsv.y;
    V = hsv.z;
}

glm::vec4 HSV::ColorRGB() const {
    return glm::vec4(ColorSpace::HsvToRgb(NormalizedH(), S, V), 1.0f);
}
