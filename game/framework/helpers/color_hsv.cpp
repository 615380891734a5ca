// A colour as hue, saturation, value and alpha, each kept in [0, 1], with short-way-round blending.
#include "game/framework/helpers/color_hsv.h"

#include <algorithm>
#include <cmath>

#include "game/framework/helpers/color_space.h"

namespace {

// Holds a colour in HSV and blends there, converting from and to RGB through ColorSpace. The
// setters carry the range rules, wrapping hue and clamping the rest, and most constructors pass
// through them. Lerp on RGB colours converts both ends first and then blends as HSV.
float Wrap(float x) {
    return x - std::floor(x);
}
float Clamp01(float x) {
    return std::clamp(x, 0.0f, 1.0f);
}

}  // namespace

ColorHSV::ColorHSV(float h, float s, float v, float a) {
    SetHue(h);
    SetSaturation(s);
    SetValue(v);
    SetAlpha(a);
}

// Bypasses SetHue, so a hue of 1 stays 1 here, while the four-argument form turns it into 0.
ColorHSV::ColorHSV(float h, float s, float v)
    : hue_(Clamp01(h)), saturation_(Clamp01(s)), value_(Clamp01(v)), alpha_(1.0f) {}

ColorHSV::ColorHSV(int h, int s, int v, int a)
    : ColorHSV(static_cast<float>(h) / 360.0f, static_cast<float>(s) / 100.0f,
               static_cast<float>(v) / 100.0f, static_cast<float>(a) / 100.0f) {}

ColorHSV::ColorHSV(int h, int s, int v) : ColorHSV(h, s, v, 100) {}

ColorHSV::ColorHSV(const glm::vec4& rgba) {
    const glm::vec3 hsv = ColorSpace::RgbToHsv(glm::vec3(rgba));
    SetHue(hsv.x);
    SetSaturation(hsv.y);
    SetValue(hsv.z);
    SetAlpha(rgba.w);
}

void ColorHSV::SetHue(float h) {
    hue_ = Wrap(h);
}
void ColorHSV::SetSaturation(float s) {
    saturation_ = Clamp01(s);
}
void ColorHSV::SetValue(float v) {
    value_ = Clamp01(v);
}
void ColorHSV::SetAlpha(float a) {
    alpha_ = Clamp01(a);
}

glm::vec4 ColorHSV::ToRgb() const {
    return glm::vec4(ColorSpace::HsvToRgb(hue_, saturation_, value_), alpha_);
}

ColorHSV ColorHSV::Lerp(const ColorHSV& c1, const ColorHSV& c2, float t) {
    t = Clamp01(t);
    float start = c1.hue_;
    float end = c2.hue_;
    if (c1.hue_ < c2.hue_) {
        // From 0.1 to 0.9 the direct way is 0.8 and the way across 0 is 0.2, so the start becomes
        // 1.1. Halfway is then 1.0, which wraps to 0.
        if (c2.hue_ - c1.hue_ > c1.hue_ + 1.0f - c2.hue_) start = c1.hue_ + 1.0f;
    } else if (c1.hue_ - c2.hue_ > c2.hue_ + 1.0f - c1.hue_) {
        end = c2.hue_ + 1.0f;
    }
    const auto mix = [t](float a, float b) { return a + (b - a) * t; };
    // Wrapping brings a hue that was shifted by a whole turn back into range.
    return ColorHSV(Wrap(mix(start, end)), mix(c1.saturation_, c2.saturation_),
                    mix(c1.value_, c2.value_), mix(c1.alpha_, c2.alpha_));
}

ColorHSV ColorHSV::Lerp(const glm::vec4& c1, const glm::vec4& c2, float t) {
    return Lerp(ColorHSV(c1), ColorHSV(c2), t);
}
