// Easing functions by name: how a tween's progress in [0, 1] maps onto its value.
#pragma once

#include <optional>
#include <string_view>

namespace engine {

enum class Ease : unsigned char {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// Every ease gives 0 at 0 and 1 at 1; Back and Elastic leave [0, 1] on the way.
float EvaluateEase(Ease ease, float t);

// The formula alone, for progress driven by hand: nothing is clamped, so progress outside
// [0, 1] carries on, and the exponential and elastic curves miss their ends by up to 2^-10.
float EaseFormula(Ease ease, float t);

// InOutElastic's formula with the wobble period of InElastic and OutElastic rather than one and a
// half times it, so the three feel alike.
float InOutElasticSamePeriodFormula(float t);

// "OutQuad" -> Ease::OutQuad; an unknown name is logged and gives nothing.
std::optional<Ease> EaseFromName(std::string_view name);
std::string_view EaseName(Ease ease);

}  // namespace engine
