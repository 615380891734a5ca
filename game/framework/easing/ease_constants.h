// Single-precision constants of the curves that are not plain progress curves.
#pragma once

namespace ease_constants {

inline constexpr float kPi = 3.1415927f;
inline constexpr float kTwoPi = 6.2831855f;
// Period of the elastic wobble, which the punch shares.
inline constexpr float kElasticPeriod = 0.3f;

}  // namespace ease_constants
