// The polynomial, sine, exponential, circular, elastic, back and bounce curves on progress.
#include <cmath>

#include "game/framework/easing/ease_constants.h"
#include "game/framework/easing/ease_helper.h"

using namespace ease_constants;

namespace {

float Pow2(float exponent) { return std::pow(2.0f, exponent); }

float ElasticWave(float shifted) { return std::sin((shifted - kElasticShift) * kTwoPi / kElasticPeriod); }

}  // namespace

float EaseHelper::EaseInSine(float t) { return -std::cos(t * kHalfPi) + 1.0f; }
float EaseHelper::EaseOutSine(float t) { return std::sin(t * kHalfPi); }
float EaseHelper::EaseInOutSine(float t) { return -0.5f * (std::cos(kPi * t) - 1.0f); }

float EaseHelper::EaseInQuad(float t) { return t * t; }
float EaseHelper::EaseOutQuad(float t) { return -t * (t - 2.0f); }
float EaseHelper::EaseInOutQuad(float t) {
    const float e = 2.0f * t;
    if (e < 1.0f) return 0.5f * e * e;
    const float u = e - 1.0f;
    return -0.5f * (u * (u - 2.0f) - 1.0f);
}

float EaseHelper::EaseInCubic(float t) { return t * t * t; }
float EaseHelper::EaseOutCubic(float t) {
    const float u = t - 1.0f;
    return u * u * u + 1.0f;
}
float EaseHelper::EaseInOutCubic(float t) {
    float e = 2.0f * t;
    if (e < 1.0f) return 0.5f * e * e * e;
    e -= 2.0f;
    return 0.5f * (e * e * e + 2.0f);
}

float EaseHelper::EaseInQuart(float t) { return t * t * t * t; }
float EaseHelper::EaseOutQuart(float t) {
    const float u = t - 1.0f;
    return -(u * u * u * u - 1.0f);
}
float EaseHelper::EaseInOutQuart(float t) {
    float e = 2.0f * t;
    if (e < 1.0f) return 0.5f * e * e * e * e;
    e -= 2.0f;
    return -0.5f * (e * e * e * e - 2.0f);
}

float EaseHelper::EaseInQuint(float t) { return t * t * t * t * t; }
float EaseHelper::EaseOutQuint(float t) {
    const float u = t - 1.0f;
    return u * u * u * u * u + 1.0f;
}
float EaseHelper::EaseInOutQuint(float t) {
    float e = 2.0f * t;
    if (e < 1.0f) return 0.5f * e * e * e * e * e;
    e -= 2.0f;
    return 0.5f * (e * e * e * e * e + 2.0f);
}

// No special case at the ends: InExpo(0) is 2^-10 and OutExpo(1) is 1 - 2^-10.
float EaseHelper::EaseInExpo(float t) { return Pow2(10.0f * (t - 1.0f)); }
float EaseHelper::EaseOutExpo(float t) { return -Pow2(-10.0f * t) + 1.0f; }
float EaseHelper::EaseInOutExpo(float t) {
    const float e = 2.0f * t;
    if (e < 1.0f) return 0.5f * Pow2(10.0f * (e - 1.0f));
    return 0.5f * (-Pow2(-10.0f * (e - 1.0f)) + 2.0f);
}

float EaseHelper::EaseInCirc(float t) { return -(std::sqrt(1.0f - t * t) - 1.0f); }
float EaseHelper::EaseOutCirc(float t) {
    const float u = t - 1.0f;
    return std::sqrt(1.0f - u * u);
}
float EaseHelper::EaseInOutCirc(float t) {
    float e = 2.0f * t;
    if (e < 1.0f) return -0.5f * (std::sqrt(1.0f - e * e) - 1.0f);
    e -= 2.0f;
    return 0.5f * (std::sqrt(1.0f - e * e) + 1.0f);
}

float EaseHelper::EaseInElastic(float t) {
    if (t == 0.0f) return 0.0f;
    if (t == 1.0f) return 1.0f;
    const float u = t - 1.0f;
    return -Pow2(10.0f * u) * ElasticWave(u);
}
float EaseHelper::EaseOutElastic(float t) {
    if (t == 0.0f) return 0.0f;
    if (t == 1.0f) return 1.0f;
    return Pow2(-10.0f * t) * ElasticWave(t) + 1.0f;
}
// Same period and shift as the one-sided curves, so the three feel alike.
float EaseHelper::EaseInOutElastic(float t) {
    if (t == 0.0f) return 0.0f;
    const float e = 2.0f * t;
    if (e == 2.0f) return 1.0f;
    const float u = e - 1.0f;
    if (e < 1.0f) return -0.5f * Pow2(10.0f * u) * ElasticWave(u);
    return 0.5f * Pow2(-10.0f * u) * ElasticWave(u) + 1.0f;
}

float EaseHelper::EaseInBack(float t) { return t * t * (kBackPlusOne * t - kBack); }
float EaseHelper::EaseOutBack(float t) {
    const float u = t - 1.0f;
    return u * u * (kBackPlusOne * u + kBack) + 1.0f;
}
float EaseHelper::EaseInOutBack(float t) {
    float e = 2.0f * t;
    if (e < 1.0f) return 0.5f * (e * e * (kBackInOutPlusOne * e - kBackInOut));
    e -= 2.0f;
    return 0.5f * (e * e * (kBackInOutPlusOne * e + kBackInOut) + 2.0f);
}

float EaseHelper::EaseOutBounce(float t) {
    constexpr float k = 7.5625f;
    if (t < 1.0f / 2.75f) return k * t * t;
    if (t < 2.0f / 2.75f) {
        const float u = t - 1.5f / 2.75f;
        return k * u * u + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        const float u = t - 2.25f / 2.75f;
        return k * u * u + 0.9375f;
    }
    const float u = t - 2.625f / 2.75f;
    return k * u * u + 0.984375f;
}
float EaseHelper::EaseInBounce(float t) { return 1.0f - EaseOutBounce(1.0f - t); }
float EaseHelper::EaseInOutBounce(float t) {
    if (t < 0.5f) return EaseInBounce(t * 2.0f) * 0.5f;
    return EaseOutBounce(t * 2.0f - 1.0f) * 0.5f + 0.5f;
}
