// Colour gradient keys and their blend.
#include "engine/particles/color_gradient.h"

#include <algorithm>

namespace engine {

// Keeps colour keys in strictly rising time, since even the constructor goes through AddKey, and
// Evaluate relies on that order to find and blend the two neighbours.
ColorGradient::ColorGradient(std::initializer_list<ColorKey> keys) {
    for (const ColorKey& key : keys) AddKey(key);
}

void ColorGradient::AddKey(const ColorKey& key) {
    auto at = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                               [](const ColorKey& k, float t) { return k.time < t; });
    if (at != keys_.end() && at->time == key.time) {
        *at = key;
    } else {
        keys_.insert(at, key);
    }
}

Color ColorGradient::Evaluate(float time) const {
    if (keys_.empty()) return Color(1.0f);
    if (time <= keys_.front().time) return keys_.front().color;
    if (time >= keys_.back().time) return keys_.back().color;
    // The end checks leave time strictly between the first and last key, so next has a key before
    // it.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                 [](float t, const ColorKey& k) { return t < k.time; });
    auto prev = next - 1;
    // Keys at 0.2 and 0.6 sampled at 0.3 give s = 0.25.
    float s = (time - prev->time) / (next->time - prev->time);
    return prev->color + (next->color - prev->color) * s;
}

}  // namespace engine
