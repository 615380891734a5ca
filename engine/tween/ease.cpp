// The standard ease curves, written from their textbook formulas.
#include "engine/tween/ease.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/log.h"

namespace engine {

namespace {

// Turns progress into eased progress with closed formulas. EaseFormula switches on the enum and
// hands most families to a helper shared by their In, Out and InOut forms; EvaluateEase wraps it
// and pins the exponential and elastic families at both ends. Names map to enum values by their
// index in kNames, in both directions. Apart from the log entry for an unknown name, nothing here
// has side effects or changes shared state.
constexpr float kPi = std::numbers::pi_v<float>;
// Sets the overshoot: InBack dips to about -0.1 near t = 0.42.
constexpr float kBack = 1.70158f;
// The larger factor makes up for each half being drawn at half height, so InOutBack also dips to
// about -0.1, near t = 0.24.
constexpr float kBackInOut = kBack * 1.525f;

// Four parabolas that meet at height 1. As n equals d * d, the first reaches 1 at t = 1 / d; each
// later one is centred by the shift of t and lifted by its constant, which is its lowest point. At
// t = 0.5 the second applies: 7.5625 * 0.04545 squared + 0.75 = 0.765625.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// In, Out and InOut of a power curve; multiplied out, as pow is slow on the hot path.
float Power(float t, int n) {
    // Needs n of at least 1, as the result starts from t itself. InOutPow passes n - 1, so its own
    // n must be at least 2.
    float result = t;
    for (int i = 1; i < n; ++i) result *= t;
    return result;
}
float InPow(float t, int n) {
    return Power(t, n);
}
float OutPow(float t, int n) {
    // The In curve turned half a circle about its centre: t = 0.25 with n = 2 gives 1 - 0.5625 =
    // 0.4375.
    return 1.0f - Power(1.0f - t, n);
}
float InOutPow(float t, int n) {
    // The factor 2^(n-1) makes the halves meet at 0.5: for n = 3 at the middle, 4 * 0.125 = 0.5.
    return t < 0.5f ? Power(2.0f, n - 1) * Power(t, n) : 1.0f - Power(-2.0f * t + 2.0f, n) / 2.0f;
}

float Expo(Ease ease, float t) {
    switch (ease) {
        case Ease::InExpo:
            return std::pow(2.0f, 10.0f * t - 10.0f);
        case Ease::OutExpo:
            return 1.0f - std::pow(2.0f, -10.0f * t);
        // Serves InOutExpo. The family helpers treat whatever they don't list as the in-out form,
        // so callers must pass only their own family.
        default:
            return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f
                            : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
    }
}

float Circ(Ease ease, float t) {
    switch (ease) {
        case Ease::InCirc:
            // A quarter circle: t = 0.6 gives 1 - 0.8 = 0.2.
            return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::OutCirc:
            return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
        default:
            return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                            : (std::sqrt(1.0f - std::pow(-2.0f * t + 2.0f, 2.0f)) + 1.0f) / 2.0f;
    }
}

float Back(Ease ease, float t) {
    switch (ease) {
        case Ease::InBack:
            return (kBack + 1.0f) * t * t * t - kBack * t * t;
        case Ease::OutBack: {
            const float u = t - 1.0f;
            return 1.0f + (kBack + 1.0f) * u * u * u + kBack * u * u;
        }
        default: {
            const float c = kBackInOut;
            if (t < 0.5f) return (4.0f * t * t * ((c + 1.0f) * 2.0f * t - c)) / 2.0f;
            const float u = 2.0f * t - 2.0f;
            return (u * u * ((c + 1.0f) * u + c) + 2.0f) / 2.0f;
        }
    }
}

// The wobble of the one-sided curves, and the in-out one's, half as long again.
constexpr float kElasticAngle = 2.0f * kPi / 3.0f;
constexpr float kInOutElasticAngle = 2.0f * kPi / 4.5f;

// Both halves of an in-out elastic curve whose wobble is sin((20 t - shift) * angle).
float InOutElastic(float t, float shift, float angle) {
    // The halves join only if the sine is -1 at t = 0.5, so shift must be 10 plus a quarter of the
    // wobble's period: 11.125 for a period of 4.5, 10.75 for a period of 3. Both halves then give
    // 0.5. Change shift and angle together.
    return t < 0.5f ? -(std::pow(2.0f, 20.0f * t - 10.0f) * std::sin((20.0f * t - shift) * angle)) / 2.0f
                    : std::pow(2.0f, -20.0f * t + 10.0f) * std::sin((20.0f * t - shift) * angle) / 2.0f + 1.0f;
}

float Elastic(Ease ease, float t) {
    switch (ease) {
        case Ease::InElastic:
            return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * kElasticAngle);
        case Ease::OutElastic:
            return std::pow(2.0f, -10.0f * t) * std::sin((10.0f * t - 0.75f) * kElasticAngle) + 1.0f;
        default:
            return InOutElastic(t, 11.125f, kInOutElasticAngle);
    }
}

// The exponential and elastic formulas only come near their ends; the tweens clamp them there.
bool ClampedAtTheEnds(Ease ease) {
    // Relies on each family's In, Out and InOut values standing side by side in the enum.
    return (ease >= Ease::InExpo && ease <= Ease::InOutExpo) || (ease >= Ease::InElastic && ease <= Ease::InOutElastic);
}

float Bounce(Ease ease, float t) {
    switch (ease) {
        case Ease::InBounce:
            return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce:
            return OutBounce(t);
        default:
            // Each half is a whole bounce curve at half size. At t = 0.25, OutBounce(0.5) =
            // 0.765625 gives 0.1171875.
            return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f
                            : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
    }
}

constexpr std::array<std::string_view, 31> kNames = {
    "Linear",      "InSine",    "OutSine",    "InOutSine",    "InQuad",   "OutQuad",
    "InOutQuad",   "InCubic",   "OutCubic",   "InOutCubic",   "InQuart",  "OutQuart",
    "InOutQuart",  "InQuint",   "OutQuint",   "InOutQuint",   "InExpo",   "OutExpo",
    "InOutExpo",   "InCirc",    "OutCirc",    "InOutCirc",    "InBack",   "OutBack",
    "InOutBack",   "InElastic", "OutElastic", "InOutElastic", "InBounce", "OutBounce",
    "InOutBounce",
};
// Checks the count only; names in a different order from the enum would compile and map to the
// wrong curves.
static_assert(kNames.size() == static_cast<size_t>(Ease::InOutBounce) + 1);

}  // namespace

float EvaluateEase(Ease ease, float t) {
    if (ClampedAtTheEnds(ease)) {
        // InExpo's formula gives 2^-10 at 0, so without this a tween would not begin exactly at
        // its start value. Other eases skip the clamp and follow their formulas outside [0, 1].
        if (t <= 0.0f) return 0.0f;
        if (t >= 1.0f) return 1.0f;
    }
    return EaseFormula(ease, t);
}

float EaseFormula(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * kPi / 2.0f);
        case Ease::OutSine:
            return std::sin(t * kPi / 2.0f);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1.0f) / 2.0f;
        case Ease::InQuad:
            return InPow(t, 2);
        case Ease::OutQuad:
            return OutPow(t, 2);
        case Ease::InOutQuad:
            return InOutPow(t, 2);
        case Ease::InCubic:
            return InPow(t, 3);
        case Ease::OutCubic:
            return OutPow(t, 3);
        case Ease::InOutCubic:
            return InOutPow(t, 3);
        case Ease::InQuart:
            return InPow(t, 4);
        case Ease::OutQuart:
            return OutPow(t, 4);
        case Ease::InOutQuart:
            return InOutPow(t, 4);
        case Ease::InQuint:
            return InPow(t, 5);
        case Ease::OutQuint:
            return OutPow(t, 5);
        case Ease::InOutQuint:
            return InOutPow(t, 5);
        case Ease::InExpo:
        case Ease::OutExpo:
        case Ease::InOutExpo:
            return Expo(ease, t);
        case Ease::InCirc:
        case Ease::OutCirc:
        case Ease::InOutCirc:
            return Circ(ease, t);
        case Ease::InBack:
        case Ease::OutBack:
        case Ease::InOutBack:
            return Back(ease, t);
        case Ease::InElastic:
        case Ease::OutElastic:
        case Ease::InOutElastic:
            return Elastic(ease, t);
        case Ease::InBounce:
        case Ease::OutBounce:
        case Ease::InOutBounce:
            return Bounce(ease, t);
    }
    // Reached only by a value outside the enum, which then acts as linear.
    return t;
}

float InOutElasticSamePeriodFormula(float t) {
    return InOutElastic(t, 10.75f, kElasticAngle);
}

std::optional<Ease> EaseFromName(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i) {
        // The match is exact and case-sensitive: "outQuad" is unknown.
        if (kNames[i] == name) return static_cast<Ease>(i);
    }
    Log::Error("Unknown ease name '" + std::string(name) + "'");
    return std::nullopt;
}

std::string_view EaseName(Ease ease) {
    // The index is not range-checked, so ease must be a declared value.
    return kNames[static_cast<size_t>(ease)];
}

}  // namespace engine
