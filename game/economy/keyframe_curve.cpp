// Evaluation of keyed float curves.
#include "game/economy/keyframe_curve.h"

#include <algorithm>

float KeyframeCurve::Evaluate(float time) const {
    if (keys.empty()) return 0.0f;
    // Written as "not after" so that a NaN time also lands on the first key.
    if (!(time > keys.front().time)) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float t, const Key& key) { return t < key.time; });
    const Key& b = *next;
    const Key& a = *(next - 1);
    const float share = (time - a.time) / (b.time - a.time);
    return a.value + (b.value - a.value) * share;
}
