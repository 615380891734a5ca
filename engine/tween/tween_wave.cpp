// Punch and shake offsets; shake points come from a hash of the seed so no storage is needed.
#include "engine/tween/tween_wave.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

// Computes punch and shake offsets from progress alone, with no state kept between calls, so the
// same inputs give the same offset in whatever order they are asked for. A shake cuts progress
// into segments and blends between neighbouring points, whose directions are hashed from the seed
// and the point's index.
uint64_t Mix(uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

// A direction with components in [-1, 1], never zero length.
glm::vec3 HashDirection(uint32_t seed, uint32_t index) {
    const uint64_t h = Mix((static_cast<uint64_t>(seed) << 32) | index);
    // Twenty bits span 0 to 1048575, which the division maps to 0 to 2 and the subtraction to -1
    // to 1.
    const auto unit = [](uint64_t bits) {
        return static_cast<float>(bits & 0xFFFFF) / 524287.5f - 1.0f;
    };
    const glm::vec3 d(unit(h), unit(h >> 20), unit(h >> 40));
    const float length = glm::length(d);
    return length > 1e-3f ? d / length : glm::vec3(1.0f, 0.0f, 0.0f);
}

glm::vec3 ShakePoint(const ShakeShape& shape, int index, int count) {
    if (index <= 0 || index >= count) return glm::vec3(0.0f);
    // Straight back and forth along one axis, bent toward a fresh random direction by randomness.
    const glm::vec3 axis = HashDirection(shape.seed, 0) * (index % 2 == 0 ? 1.0f : -1.0f);
    // Hash index 0 is kept for the axis; inner points start at 1, so they never reuse it.
    const glm::vec3 wild = HashDirection(shape.seed, static_cast<uint32_t>(index));
    const float share = std::clamp(shape.randomness / 180.0f, 0.0f, 1.0f);
    glm::vec3 direction = glm::mix(axis, wild, share);
    const float length = glm::length(direction);
    // Axis and wild can nearly cancel when they oppose, and normalising that would blow up.
    direction = length > 1e-3f ? direction / length : wild;
    const float fade =
        shape.fadeOut ? 1.0f - static_cast<float>(index) / static_cast<float>(count) : 1.0f;
    return shape.strength * direction * fade;
}

}  // namespace

glm::vec3 PunchOffset(const glm::vec3& punch, float progress, float vibrato, float elasticity) {
    if (progress <= 0.0f || progress >= 1.0f) return glm::vec3(0.0f);
    // A vibrato of 10 gives 11 half swings, and 0 or less still gives one.
    const float halfSwings = std::max(0.0f, std::round(vibrato)) + 1.0f;
    float swing = std::sin(std::numbers::pi_v<float> * halfSwings * progress);
    if (swing < 0.0f) swing *= std::clamp(elasticity, 0.0f, 1.0f);
    return punch * swing * (1.0f - progress);
}

glm::vec3 ShakeOffset(const ShakeShape& shape, float progress) {
    if (progress <= 0.0f || progress >= 1.0f) return glm::vec3(0.0f);
    // At least two segments leave one inner point that isn't zero. Vibrato 10 over 0.5 s gives 5,
    // so progress 0.5 lies halfway between points 2 and 3.
    const int count = std::max(2, static_cast<int>(std::lround(shape.vibrato * shape.duration)));
    const float position = progress * static_cast<float>(count);
    // Rounding can lift position to count itself, which would start a segment past the last one.
    const int segment = std::min(static_cast<int>(position), count - 1);
    const float along = position - static_cast<float>(segment);
    return glm::mix(ShakePoint(shape, segment, count), ShakePoint(shape, segment + 1, count),
                    along);
}

}  // namespace engine
