// The dispatch by ease selection, and the curves that are not plain progress curves.
#include "game/framework/easing/ease_helper.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "game/framework/easing/ease_constants.h"

using namespace ease_constants;

namespace {

using Curve = float (*)(float);

// Indexed by the selection's number; entry 0 (Unset) has no curve.
Curve CurveOf(EaseType ease) {
    // The position in the table is the EaseType number, so the order must follow the enumeration:
    // InElastic is 23 and sits at entry 23. The second null is Linear, which Ease answers before
    // it looks here. The element type selects the one-argument overload of each name.
    static constexpr Curve curves[] = {
        nullptr,
        nullptr,
        EaseHelper::EaseInSine,
        EaseHelper::EaseOutSine,
        EaseHelper::EaseInOutSine,
        EaseHelper::EaseInQuad,
        EaseHelper::EaseOutQuad,
        EaseHelper::EaseInOutQuad,
        EaseHelper::EaseInCubic,
        EaseHelper::EaseOutCubic,
        EaseHelper::EaseInOutCubic,
        EaseHelper::EaseInQuart,
        EaseHelper::EaseOutQuart,
        EaseHelper::EaseInOutQuart,
        EaseHelper::EaseInQuint,
        EaseHelper::EaseOutQuint,
        EaseHelper::EaseInOutQuint,
        EaseHelper::EaseInExpo,
        EaseHelper::EaseOutExpo,
        EaseHelper::EaseInOutExpo,
        EaseHelper::EaseInCirc,
        EaseHelper::EaseOutCirc,
        EaseHelper::EaseInOutCirc,
        EaseHelper::EaseInElastic,
        EaseHelper::EaseOutElastic,
        EaseHelper::EaseInOutElastic,
        EaseHelper::EaseInBack,
        EaseHelper::EaseOutBack,
        EaseHelper::EaseInOutBack,
        EaseHelper::EaseInBounce,
        EaseHelper::EaseOutBounce,
        EaseHelper::EaseInOutBounce,
    };
    const int index = static_cast<int>(ease);
    // A number cast from stored data can lie outside the enumeration, so -1 or 32 gives null here
    // instead of reading past the table.
    if (index < 0 || index >= static_cast<int>(std::size(curves))) return nullptr;
    return curves[index];
}

}  // namespace

float EaseHelper::Ease(float value, EaseType ease) {
    // Passed through unclamped, unlike the Linear function: Ease(1.2, Linear) gives 1.2, while
    // Linear(1.2) gives 1.
    if (ease == EaseType::Linear) return value;
    const Curve curve = CurveOf(ease);
    // Reached by Unset as well as by numbers outside the table. The error is logged on each call,
    // so an animation left on Unset logs once per frame while still moving linearly.
    if (curve == nullptr) {
        engine::Log::Error("Undefined ease used: " + EaseTypeName(ease) + ". Using linear instead...");
        return value;
    }
    return curve(value);
}

float EaseHelper::Linear(float value) { return std::clamp(value, 0.0f, 1.0f); }

float EaseHelper::Linear(float start, float end, float value) { return Between(start, end, Linear(value)); }

glm::vec3 EaseHelper::EaseInSine(const glm::vec3& start, const glm::vec3& end, float value) {
    return {EaseInSine(start.x, end.x, value), EaseInSine(start.y, end.y, value), EaseInSine(start.z, end.z, value)};
}

glm::vec3 EaseHelper::EaseOutSine(const glm::vec3& start, const glm::vec3& end, float value) {
    return {EaseOutSine(start.x, end.x, value), EaseOutSine(start.y, end.y, value),
            EaseOutSine(start.z, end.z, value)};
}

glm::vec3 EaseHelper::EaseOutCirc(const glm::vec3& start, const glm::vec3& end, float value) {
    return {EaseOutCirc(start.x, end.x, value), EaseOutCirc(start.y, end.y, value),
            EaseOutCirc(start.z, end.z, value)};
}

float EaseHelper::Spring(float value) {
    // The clamp also keeps rest from going negative, where a power of 2.2 would give NaN.
    const float t = std::clamp(value, 0.0f, 1.0f);
    const float rest = 1.0f - t;
    // The sine swings faster as t grows while the power of rest fades it out. At t = 0.5 the sum
    // is about 0.657, and the factor 1.6 lifts it to about 1.05, already past the end. At t = 1
    // both rest terms vanish and exactly 1 remains.
    return (std::sin(t * kPi * (0.2f + 2.5f * t * t * t)) * std::pow(rest, 2.2f) + t) * (1.0f + 1.2f * rest);
}

float EaseHelper::Punch(float amplitude, float value) {
    // The formula alone does not end at rest: at 1 the sine is about 0.87 and the decay 1/1024,
    // which would leave a small offset behind.
    if (value == 0.0f || value == 1.0f) return 0.0f;
    // The first peak comes near a quarter period: at 0.075 the sine is 1 and the decay about 0.59,
    // so amplitude itself is never reached.
    return amplitude * std::pow(2.0f, -10.0f * value) * std::sin(value * kTwoPi / kElasticPeriod);
}

float EaseHelper::Slerp(float start, float end, float value) {
    const float d = end - start;
    // From 350 to 10, d is -340, so the angle climbs by 20 instead: halfway is 360 and the end is
    // 370.
    if (d < -180.0f) return start + (360.0f - start + end) * value;
    // The mirror case: from 10 to 350 it falls by 20 and ends at -10. Only one turn is corrected,
    // so both angles should lie within 360 degrees of each other. A difference of exactly 180 goes
    // directly.
    if (d > 180.0f) return start - (360.0f - end + start) * value;
    return start + d * value;
}

float EaseHelper::ElasticBetween(float start, float end, float value, float curve) {
    if (value == 0.0f) return start;
    if (value == 1.0f) return end;
    return Between(start, end, curve);
}
