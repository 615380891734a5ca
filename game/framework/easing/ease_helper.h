// Easing curves for values animated by hand, frame by frame, and the dispatch by ease selection.
#pragma once

#include <glm/vec3.hpp>

#include "game/framework/easing/ease_type.h"

// Every curve maps progress 0 to 0 and 1 to 1 and takes progress outside [0, 1] as it comes,
// except where a curve says otherwise. All arithmetic is single precision on purpose: the
// animations that use these were tuned against these exact figures.
class EaseHelper {
public:
    // The curve of that selection at value; an unknown selection logs an error and acts as Linear.
    static float Ease(float value, EaseType ease);

    // Clamped to [0, 1].
    static float Linear(float value);
    // Since value is clamped, the result stays between start and end: from 10 to 20, a value of
    // 1.5 gives 20, not 25.
    static float Linear(float start, float end, float value);

    // In curves start slowly and finish fast. Value is progress, not time, so callers divide
    // elapsed time by duration first.
    static float EaseInSine(float value);
    // The ranged overloads shape the progress with the one-argument curve and then lay the result
    // over start to end. With a range of 10 to 20, a curve result of 0.25 gives 12.5. Start may be
    // greater than end; the value then falls.
    static float EaseInSine(float start, float end, float value) { return Between(start, end, EaseInSine(value)); }
    // Out curves are In curves turned round: fast at first, slowing into the end.
    static float EaseOutSine(float value);
    static float EaseOutSine(float start, float end, float value) { return Between(start, end, EaseOutSine(value)); }
    // InOut curves join a half-size In to a half-size Out, so they are slow at both ends and
    // fastest around the middle.
    static float EaseInOutSine(float value);
    static float EaseInOutSine(float start, float end, float value) { return Between(start, end, EaseInOutSine(value)); }
    // The square of progress: halfway in time, a quarter of the way is covered.
    static float EaseInQuad(float value);
    static float EaseInQuad(float start, float end, float value) { return Between(start, end, EaseInQuad(value)); }
    // The mirrored square: halfway in time, three quarters of the way is covered.
    static float EaseOutQuad(float value);
    static float EaseOutQuad(float start, float end, float value) { return Between(start, end, EaseOutQuad(value)); }
    static float EaseInOutQuad(float value);
    static float EaseInOutQuad(float start, float end, float value) { return Between(start, end, EaseInOutQuad(value)); }
    // The cube of progress, so halfway in time only 0.125 of the way is covered.
    static float EaseInCubic(float value);
    static float EaseInCubic(float start, float end, float value) { return Between(start, end, EaseInCubic(value)); }
    static float EaseOutCubic(float value);
    static float EaseOutCubic(float start, float end, float value) { return Between(start, end, EaseOutCubic(value)); }
    static float EaseInOutCubic(float value);
    static float EaseInOutCubic(float start, float end, float value) { return Between(start, end, EaseInOutCubic(value)); }
    // Fourth power: 0.0625 of the way at half time.
    static float EaseInQuart(float value);
    static float EaseInQuart(float start, float end, float value) { return Between(start, end, EaseInQuart(value)); }
    static float EaseOutQuart(float value);
    static float EaseOutQuart(float start, float end, float value) { return Between(start, end, EaseOutQuart(value)); }
    static float EaseInOutQuart(float value);
    static float EaseInOutQuart(float start, float end, float value) { return Between(start, end, EaseInOutQuart(value)); }
    // Fifth power: about 0.03 of the way at half time, so the motion seems to wait and then rush.
    static float EaseInQuint(float value);
    static float EaseInQuint(float start, float end, float value) { return Between(start, end, EaseInQuint(value)); }
    static float EaseOutQuint(float value);
    static float EaseOutQuint(float start, float end, float value) { return Between(start, end, EaseOutQuint(value)); }
    static float EaseInOutQuint(float value);
    static float EaseInOutQuint(float start, float end, float value) { return Between(start, end, EaseInOutQuint(value)); }
    // Grows by doubling rather than by a power of progress, so nearly all of the change falls in
    // the last part.
    static float EaseInExpo(float value);
    static float EaseInExpo(float start, float end, float value) { return Between(start, end, EaseInExpo(value)); }
    static float EaseOutExpo(float value);
    static float EaseOutExpo(float start, float end, float value) { return Between(start, end, EaseOutExpo(value)); }
    static float EaseInOutExpo(float value);
    static float EaseInOutExpo(float start, float end, float value) { return Between(start, end, EaseInOutExpo(value)); }
    // Follows a quarter circle: almost flat at first and close to vertical at the end, which makes
    // the final frames jump the most.
    static float EaseInCirc(float value);
    static float EaseInCirc(float start, float end, float value) { return Between(start, end, EaseInCirc(value)); }
    static float EaseOutCirc(float value);
    static float EaseOutCirc(float start, float end, float value) { return Between(start, end, EaseOutCirc(value)); }
    static float EaseInOutCirc(float value);
    static float EaseInOutCirc(float start, float end, float value) { return Between(start, end, EaseInOutCirc(value)); }
    // Swings around the start with growing size before it shoots to the end, so it goes below 0 on
    // the way.
    static float EaseInElastic(float value);
    // The raw progress is handed on beside the curve result because the result cannot show whether
    // the animation is at an end: an elastic curve also crosses its resting level midway.
    static float EaseInElastic(float start, float end, float value) { return ElasticBetween(start, end, value, EaseInElastic(value)); }
    static float EaseOutElastic(float value);
    static float EaseOutElastic(float start, float end, float value) { return ElasticBetween(start, end, value, EaseOutElastic(value)); }
    static float EaseInOutElastic(float value);
    static float EaseInOutElastic(float start, float end, float value) { return ElasticBetween(start, end, value, EaseInOutElastic(value)); }
    // Pulls back below 0 before moving forward. A ranged value therefore leaves start to end for a
    // while, which matters for sizes, opacities or other values that must not go negative.
    static float EaseInBack(float value);
    static float EaseInBack(float start, float end, float value) { return Between(start, end, EaseInBack(value)); }
    // Runs past 1 and then returns to it, so a ranged value exceeds its end before settling.
    static float EaseOutBack(float value);
    static float EaseOutBack(float start, float end, float value) { return Between(start, end, EaseOutBack(value)); }
    static float EaseInOutBack(float value);
    static float EaseInOutBack(float start, float end, float value) { return Between(start, end, EaseInOutBack(value)); }
    // Stays within 0 and 1 for progress in that range, but falls back toward the start between
    // bounces.
    static float EaseInBounce(float value);
    static float EaseInBounce(float start, float end, float value) { return Between(start, end, EaseInBounce(value)); }
    static float EaseOutBounce(float value);
    static float EaseOutBounce(float start, float end, float value) { return Between(start, end, EaseOutBounce(value)); }
    static float EaseInOutBounce(float value);
    static float EaseInOutBounce(float start, float end, float value) { return Between(start, end, EaseInOutBounce(value)); }

    // The vector overloads ease x, y and z with the same progress, so a position moves along the
    // straight line from start to end and only its speed varies.
    static glm::vec3 EaseInSine(const glm::vec3& start, const glm::vec3& end, float value);
    static glm::vec3 EaseOutSine(const glm::vec3& start, const glm::vec3& end, float value);
    static glm::vec3 EaseOutCirc(const glm::vec3& start, const glm::vec3& end, float value);

    // Overshoots and settles; value is clamped to [0, 1] first.
    static float Spring(float value);
    // Can pass the end even though value is clamped: from 0 to 10 at 0.5 it gives about 10.5. Once
    // value reaches 1 the result holds at the end.
    static float Spring(float start, float end, float value) { return Between(start, end, Spring(value)); }
    // A decaying wobble that starts and ends at rest.
    static float Punch(float amplitude, float value);
    // Plain progress, neither clamped nor curved; only the ranged overload treats its numbers as
    // angles.
    static float Slerp(float value) { return value; }
    // Angles in degrees, the short way round; the result is not wrapped into [0, 360).
    static float Slerp(float start, float end, float value);

private:
    // Does not clamp, which is what lets back and spring curves overshoot: 1.05 over 10 to 20
    // gives 20.5. A curve of 1 can miss the end when the magnitudes differ widely: from 100000000
    // to 1 the difference rounds to -100000000 and the result is 0.
    static float Between(float start, float end, float curve) { return start + (end - start) * curve; }
    // The ends come out exactly, not start + (end - start) * 1 with its rounding.
    static float ElasticBetween(float start, float end, float value, float curve);
};
