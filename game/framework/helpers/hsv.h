// A colour as hue in degrees, saturation and value, none of them clamped.
#pragma once

#include <glm/vec4.hpp>

class HSV {
public:
    HSV(float h, float s, float v) : H(h), S(s), V(v) {}
    // From an RGB colour (x, y, z = red, green, blue); alpha is not kept.
    explicit HSV(const glm::vec4& rgb);

    // The RGB colour of (H / 360, S, V), alpha 1.
    glm::vec4 ColorRGB() const;
    float NormalizedH() const { return H / 360.0f; }
    void SetNormalizedH(float value) { H = value * 360.0f; }

    float H;
    float S;
    float V;
};
