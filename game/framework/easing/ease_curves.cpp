// The curves on progress: the engine's ease formulas, unclamped, with the elastic ends kept exact.
#include "engine/tween/ease.h"
#include "game/framework/easing/ease_helper.h"

using engine::Ease;
using engine::EaseFormula;

namespace {

// At rest exactly at 0 and 1, yet not clamped beyond them.
float Elastic(float t, float (*formula)(float)) {
    // The comparison is exact: only 0 itself skips the formula, while 0.001 or -0.1 still goes
    // through it.
    if (t == 0.0f) return 0.0f;
    // Without this, rounding in the formula could leave an animation a hair away from its end
    // value.
    if (t == 1.0f) return 1.0f;
    return formula(t);
}

}  // namespace

// From here to the bounce curves, progress goes to the engine formula as given. Callers that
// advance progress by frame time have to stop it at 1 themselves, or the value runs on past the
// end.
float EaseHelper::EaseInSine(float t) { return EaseFormula(Ease::InSine, t); }
float EaseHelper::EaseOutSine(float t) { return EaseFormula(Ease::OutSine, t); }
float EaseHelper::EaseInOutSine(float t) { return EaseFormula(Ease::InOutSine, t); }
// Quad to Quint raise the power step by step: the higher the power, the longer an In curve lingers
// near 0 and the steeper it finishes.
float EaseHelper::EaseInQuad(float t) { return EaseFormula(Ease::InQuad, t); }
float EaseHelper::EaseOutQuad(float t) { return EaseFormula(Ease::OutQuad, t); }
float EaseHelper::EaseInOutQuad(float t) { return EaseFormula(Ease::InOutQuad, t); }
float EaseHelper::EaseInCubic(float t) { return EaseFormula(Ease::InCubic, t); }
float EaseHelper::EaseOutCubic(float t) { return EaseFormula(Ease::OutCubic, t); }
float EaseHelper::EaseInOutCubic(float t) { return EaseFormula(Ease::InOutCubic, t); }
float EaseHelper::EaseInQuart(float t) { return EaseFormula(Ease::InQuart, t); }
float EaseHelper::EaseOutQuart(float t) { return EaseFormula(Ease::OutQuart, t); }
float EaseHelper::EaseInOutQuart(float t) { return EaseFormula(Ease::InOutQuart, t); }
float EaseHelper::EaseInQuint(float t) { return EaseFormula(Ease::InQuint, t); }
float EaseHelper::EaseOutQuint(float t) { return EaseFormula(Ease::OutQuint, t); }
float EaseHelper::EaseInOutQuint(float t) { return EaseFormula(Ease::InOutQuint, t); }
float EaseHelper::EaseInExpo(float t) { return EaseFormula(Ease::InExpo, t); }
float EaseHelper::EaseOutExpo(float t) { return EaseFormula(Ease::OutExpo, t); }
float EaseHelper::EaseInOutExpo(float t) { return EaseFormula(Ease::InOutExpo, t); }
float EaseHelper::EaseInCirc(float t) { return EaseFormula(Ease::InCirc, t); }
float EaseHelper::EaseOutCirc(float t) { return EaseFormula(Ease::OutCirc, t); }
float EaseHelper::EaseInOutCirc(float t) { return EaseFormula(Ease::InOutCirc, t); }
// Back curves leave [0, 1] even for progress inside it, so a result below 0 or above 1 is part of
// the motion and must not be clamped here.
float EaseHelper::EaseInBack(float t) { return EaseFormula(Ease::InBack, t); }
float EaseHelper::EaseOutBack(float t) { return EaseFormula(Ease::OutBack, t); }
float EaseHelper::EaseInOutBack(float t) { return EaseFormula(Ease::InOutBack, t); }
// Bounce curves reverse direction several times on the way, so a result cannot be used to tell how
// far the animation has progressed.
float EaseHelper::EaseInBounce(float t) { return EaseFormula(Ease::InBounce, t); }
float EaseHelper::EaseOutBounce(float t) { return EaseFormula(Ease::OutBounce, t); }
float EaseHelper::EaseInOutBounce(float t) { return EaseFormula(Ease::InOutBounce, t); }

// The lambda fixes which formula is used, since Elastic takes a function of progress alone. It has
// to stay free of captures: only then does it convert to the plain function pointer that Elastic
// expects.
float EaseHelper::EaseInElastic(float t) {
    return Elastic(t, [](float u) { return EaseFormula(Ease::InElastic, u); });
}
float EaseHelper::EaseOutElastic(float t) {
    return Elastic(t, [](float u) { return EaseFormula(Ease::OutElastic, u); });
}
// Same period as the one-sided curves, so the three feel alike.
float EaseHelper::EaseInOutElastic(float t) { return Elastic(t, engine::InOutElasticSamePeriodFormula); }
