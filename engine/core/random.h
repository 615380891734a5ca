// The one seeded uniform random generator every random draw goes through.
#pragma once

#include <cstdint>

#include <glm/glm.hpp>

namespace engine {

class Random {
public:
    static void Seed(uint32_t seed);
    static uint32_t CurrentSeed();
    // Whole number in [min, max); an empty range gives min.
    static int Range(int min, int max);
    // Number in [min, max], both ends included.
    static float Range(float min, float max);
    // Number in [0, 1], both ends included.
    static float Value();
    // A point uniformly inside the unit circle.
    static glm::vec2 InsideUnitCircle();
    static uint32_t NextBits();
};

}  // namespace engine
