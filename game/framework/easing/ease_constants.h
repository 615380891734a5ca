// Single-precision constants the curves are defined with.
#pragma once

namespace ease_constants {

inline constexpr float kHalfPi = 1.5707964f;
inline constexpr float kPi = 3.1415927f;
inline constexpr float kTwoPi = 6.2831855f;
// Elastic wobble: period and the phase shift that puts its ends at rest.
inline constexpr float kElasticPeriod = 0.3f;
inline constexpr float kElasticShift = 0.075f;
// Back overshoot, and the larger one of the in-out form (1.70158 x 1.525).
inline constexpr float kBack = 1.70158f;
inline constexpr float kBackPlusOne = 2.70158f;
inline constexpr float kBackInOut = 2.5949094f;
inline constexpr float kBackInOutPlusOne = 3.5949094f;

}  // namespace ease_constants
