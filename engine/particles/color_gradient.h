// Colour keys over 0..1, blended linearly between neighbours and held beyond the ends.
#pragma once

#include <initializer_list>
#include <vector>

#include "engine/core/color.h"

namespace engine {

struct ColorKey {
    float time = 0.0f;
    Color color{1.0f};
};

class ColorGradient {
public:
    ColorGradient() = default;
    ColorGradient(std::initializer_list<ColorKey> keys);

    // Keeps keys sorted by time; a key at an existing time replaces it.
    void AddKey(const ColorKey& key);
    const std::vector<ColorKey>& Keys() const { return keys_; }
    bool Empty() const { return keys_.empty(); }
    // Opaque white for an empty gradient.
    Color Evaluate(float time) const;

private:
    std::vector<ColorKey> keys_;
};

}  // namespace engine
