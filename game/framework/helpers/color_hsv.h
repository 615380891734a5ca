// A colour as hue, saturation, value and alpha, each kept in [0, 1], with short-way-round blending.
#pragma once

#include <glm/vec4.hpp>

class ColorHSV {
public:
    // Hue wraps into [0, 1); the others are clamped to [0, 1].
    ColorHSV(float h, float s, float v, float a);
    // Hue is clamped (not wrapped) to [0, 1]; alpha 1.
    ColorHSV(float h, float s, float v);
    // h in degrees (wrapped), s, v and a in percent (clamped).
    ColorHSV(int h, int s, int v, int a);
    ColorHSV(int h, int s, int v);
    // From an RGB colour (x, y, z, w = red, green, blue, alpha); alpha kept.
    explicit ColorHSV(const glm::vec4& rgba);

    float hue() const { return hue_; }
    float saturation() const { return saturation_; }
    float value() const { return value_; }
    float alpha() const { return alpha_; }
    void SetHue(float h);
    void SetSaturation(float s);
    void SetValue(float v);
    void SetAlpha(float a);

    // The RGB colour, alpha kept.
    glm::vec4 ToRgb() const;

    // t clamped to [0, 1]; the hue takes the short way round the colour circle.
    static ColorHSV Lerp(const ColorHSV& c1, const ColorHSV& c2, float t);
    static ColorHSV Lerp(const glm::vec4& c1, const glm::vec4& c2, float t);

private:
    float hue_ = 0.0f;
    float saturation_ = 0.0f;
    float value_ = 0.0f;
    float alpha_ = 1.0f;
};
